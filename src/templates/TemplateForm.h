#pragma once
#include "grids/PageBounds.h"
#include "platform/form.h"

#include <utility>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gp {

// What sets one template window apart from the others: its look, its
// texts and its net.
struct TemplateDesign {
    struct Box {
        const char* name;
        int l, t, w, h;
    };
    const char* caption;
    const char* jobName;  // what the print queue calls its pages
    int clientHeight;
    Color background;
    const char* lengthDefault;
    Box lengthLabel;
    const char* lengthText;
    Color lengthBack;
    Box text, print, exit;
    Box description;
    const char* descriptionText;
    bool descriptionColoured = true;  // else the platform's default label background
    Color descriptionBack = 0;
    double descriptionPoints = 12;
    Box instruction;
    const char* instructionText;
    Color instructionBack;
    const char* instructionFont = nullptr;  // Times New Roman
    double instructionPoints = 12;
    const char* menuCaption = "&Info";
    // txtLeng_Change redraws for 0 < v < redrawLimit (or <= when inclusive).
    double redrawLimit;
    bool redrawInclusive;
    // The lines of one net, the first ones a sheet draws.
    int linesPerNet;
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
    // Whether a side of `twips` (1 or more, perhaps past 16 bits) prints at
    // least one whole net on `page` within the line budget, and if not, the
    // nearest sides that do.
    LengthFit FitOnPage(Canvas& page, double twips);
    // Whether the window's preview can show a side of `twips`.
    bool PreviewFits(Canvas& window, double twips);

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
    // Says in the preview area why no net is shown.
    void ShowPreviewNote(const QString& why,
                         const QString& then = QStringLiteral("Print It still prints any side that fits the paper."));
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
