#pragma once
#include "pages/nets/TemplatePage.h"
#include "ui/forms/form.h"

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
    NetKind net;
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
    bool descriptionColoured = true;  // else the platform's default label background
    Color descriptionBack = 0;
    double descriptionPoints = 12;
    Box instruction;
    const char* instructionText;
    Color instructionBack;
    const char* instructionFont = nullptr;  // Times New Roman
    double instructionPoints = 12;
    const char* menuCaption = QT_TRANSLATE_NOOP("TemplateForm", "&Info");
    // The info boxes, title then text, shown in this order.
    std::vector<std::pair<const char*, const char*>> info;
};

// The frame shared by the five template windows: a side length in inches,
// a reduced preview on the window and a true-size page on the printer.
class TemplateForm : public Form {
    Q_DECLARE_TR_FUNCTIONS(TemplateForm)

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
    // FitNetOnPage and NetPreviewFits with this window's nets.
    LengthFit FitOnPage(Canvas& page, double twips);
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
    NetTiler preview();
    NetTiler page();
    SideRead sideRead();
    const TemplateDesign& design_;
};

} // namespace gp
