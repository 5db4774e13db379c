#pragma once
#include "platform/form.h"

#include <utility>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gp {

// What sets one template window apart from the others: its look, its
// texts and the lengths its net can take.
struct TemplateDesign {
    struct Box {
        const char* name;
        int l, t, w, h;
    };
    const char* caption;
    int clientHeight;
    Color background;
    const char* lengthDefault;
    Box lengthLabel;
    const char* lengthText;
    Color lengthBack;
    Box text, print, exit;
    Box description;
    const char* descriptionText;
    bool descriptionColoured;  // else the platform's default label background
    Color descriptionBack;
    double descriptionPoints;
    Box instruction;
    const char* instructionText;
    Color instructionBack;
    const char* instructionFont;
    double instructionPoints;
    const char* menuCaption;
    // txtLeng_Change redraws for 0 < v < redrawLimit (or <= when inclusive).
    double redrawLimit;
    bool redrawInclusive;
    // The side lengths the net is drawn for: below the minimum the sheet
    // would take near endless lines (or, at 0, never end), above the maximum
    // its 16-bit coordinates overflow. In twips for the preview, in inches
    // (to the twip) for the page, where the user is told the range.
    int minPreview, maxPreview;
    double minPrintInches, maxPrintInches;
    // The info boxes, title then text, shown in this order.
    std::vector<std::pair<const char*, const char*>> info;
};

inline constexpr int kPreviewTwipsPerInch = 800;
inline constexpr int kPrintTwipsPerInch = 1440;

// The frame shared by the five template windows: a side length in inches,
// a reduced preview on the window and a true-size page on the printer.
class TemplateForm : public Form {
public:
    QLineEdit* txtLeng;
    QPushButton *cmdPrintIt, *cmdExit;
    QAction* mnuInfo;

    void Form_Activate() override;
    void cmdPrintIt_Click();
    void txtLeng_Change();
    void mnuInfo_Click();
    void cmdExit_Click();

    const TemplateDesign& design() const { return design_; }
    // The message a refused print shows.
    QString PrintRangeMessage() const;
    // The page's range in twips.
    int MinPrintTwips() const;
    int MaxPrintTwips() const;

protected:
    explicit TemplateForm(const TemplateDesign& design);

    // Labels by role; each window names them as it calls them.
    QLabel *lengthLabel_, *descriptionLabel_, *instructionLabel_;

    // The net tiled over the window (from x = 3000) or over the page.
    virtual void DrawPreview(Canvas& c, Integer L) = 0;
    virtual void DrawPage(Canvas& c, Integer L) = 0;
    // Right after L is read, with the length in inches it stands for.
    virtual void LengthRead(double /*inches*/) {}

private:
    const TemplateDesign& design_;
};

// The angles of the rhombi of the rhombi-cube and the rhombic dodecahedron:
// a1, the acute angle (cos a1 = 1/3), and a2, the slope of the slanted and
// side rhombi (cos a2 = 7/9).
struct RhombusAngles {
    double a1, a2;
};
RhombusAngles RhombAngles();

} // namespace gp
