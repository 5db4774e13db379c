/*
 * Builds and runs the window shared by the net templates, from a TemplateDesign that gives its
 * texts, colours, positions and net. The text in txtLeng is the one input: activating the window
 * or changing the text hands it to the preview functions, and Print It hands it to PrintNets.
 * Those functions get the drawing as callables made by preview() and page(), which lead back to
 * the subclass's DrawPreview and DrawPage. A third callable, from sideRead(), tells the subclass
 * which length was read.
 */
#include "ui/nets/TemplateForm.h"

#include "pages/core/dialogs.h"
#include "ui/forms/looks.h"
#include "ui/printing/printer.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace gp {

namespace {
const QString kTimes = QStringLiteral("Times New Roman");

// For strings that must stay the same in each language: object names, font names and the default
// length. Words the user reads go through text() instead.
QString name(const char* s) { return QString::fromLatin1(s); }
// The design's texts, in the language in force.
QString text(const char* s) { return QCoreApplication::translate("TemplateForm", s); }

// The design size where the text fits its label, else the largest size
// below it that does: screen fonts differ, and a cut-off last line of an
// instruction helps nobody.
void FitFont(QLabel* l, const QString& family, double points, bool bold = false) {
    SetFont(l, family, points, bold);
    // Works down from the size just set, so SetFont has to come first.
    ShrinkToFit(l, 8);
}
} // namespace

// The window keeps a reference to d, not a copy, and reads it again when printing, previewing and
// showing the info boxes. The design must therefore outlive the window.
TemplateForm::TemplateForm(const TemplateDesign& d)
    : Form(text(d.caption), 9405, d.clientHeight, d.background), design_(d) {
    lengthLabel_ = AddLabel(name(d.lengthLabel.name), text(d.lengthText), d.lengthLabel.l, d.lengthLabel.t,
                            d.lengthLabel.w, d.lengthLabel.h);
    SetBackground(lengthLabel_, d.lengthBack);
    FitFont(lengthLabel_, kTimes, 12, true);

    txtLeng = AddTextBox(QStringLiteral("txtLeng"), name(d.lengthDefault), d.text.l, d.text.t, d.text.w, d.text.h);
    txtLeng->setAlignment(Qt::AlignCenter);
    SetFont(txtLeng, kTimes, 14);

    cmdPrintIt = AddButton(QStringLiteral("cmdPrintIt"), tr("Print It"), d.print.l, d.print.t,
                           d.print.w, d.print.h);
    SetButtonFace(cmdPrintIt, RGB(255, 255, 0));
    SetFont(cmdPrintIt, kTimes, 18, true);

    cmdExit = AddButton(QStringLiteral("cmdExit"), tr("E&xit"), d.exit.l, d.exit.t, d.exit.w, d.exit.h);
    SetFont(cmdExit, kTimes, 14);

    descriptionLabel_ = AddLabel(name(d.description.name), text(d.descriptionText), d.description.l,
                                 d.description.t, d.description.w, d.description.h);
    if (d.descriptionColoured) SetBackground(descriptionLabel_, d.descriptionBack);
    FitFont(descriptionLabel_, kTimes, d.descriptionPoints);

    instructionLabel_ = AddLabel(name(d.instruction.name), text(d.instructionText), d.instruction.l,
                                 d.instruction.t, d.instruction.w, d.instruction.h);
    SetBackground(instructionLabel_, d.instructionBack);
    // A null font means Times New Roman; the one-sixth cube window names Arial instead.
    FitFont(instructionLabel_, d.instructionFont ? name(d.instructionFont) : kTimes, d.instructionPoints);

    // "Info" acts when clicked, with nothing under it.
    mnuInfo = AddMenuCommand(QStringLiteral("mnuInfo"), text(d.menuCaption));

    TabOrder({txtLeng, cmdPrintIt, cmdExit});
    NameField(lengthLabel_, txtLeng);
    SetDrawingArea(tr("Template preview"), [this] {
        return tr("Nets for a side length of %1, at 5/9 of their printed size")
            .arg(txtLeng->text().trimmed().isEmpty() ? tr("nothing") : txtLeng->text().trimmed());
    });

    OnClick(cmdPrintIt, [this] { cmdPrintIt_Click(); });
    OnClick(cmdExit, [this] { cmdExit_Click(); });
    OnClick(mnuInfo, [this] { mnuInfo_Click(); });
    // Connected after the box has its default text, so filling it in starts no preview. A preview
    // needs the subclass's DrawPreview, which cannot be reached while this constructor is still
    // running.
    OnChange(txtLeng, [this] { txtLeng_Change(); });
    AddPageMenu({{"PrintIt", tr("Template"), [this] { cmdPrintIt_Click(); }}});
}

// The callable holds this and picks the subclass's DrawPreview when it is called, so it must not
// be used after the window is gone.
NetTiler TemplateForm::preview() {
    return [this](Canvas& c, Integer L) { DrawPreview(c, L); };
}
NetTiler TemplateForm::page() {
    return [this](Canvas& c, Integer L) { DrawPage(c, L); };
}
// Passes the length on to LengthRead, which does nothing unless a window overrides it; the rhombic
// dodecahedron window uses it to show a hint below 1.46 inches.
SideRead TemplateForm::sideRead() {
    return [this](double inches) { LengthRead(inches); };
}

void TemplateForm::Form_Activate() { PreviewNets(Screen(), txtLeng->text(), preview(), sideRead()); }

bool TemplateForm::PreviewFits(Canvas& window, double twips) { return NetPreviewFits(window, twips, preview()); }

// Uses the same page() drawing as cmdPrintIt_Click, so the fit is tested with the net that would
// be printed.
LengthFit TemplateForm::FitOnPage(Canvas& sheet, double twips) {
    return FitNetOnPage(sheet, twips, design_.net.linesPerNet, page());
}

void TemplateForm::cmdPrintIt_Click() { PrintNets(Printer(), txtLeng->text(), design_.net, page(), sideRead()); }

void TemplateForm::txtLeng_Change() {
    PreviewChangedSide(Screen(), txtLeng->text(), design_.net, preview(), sideRead());
}

void TemplateForm::mnuInfo_Click() {
    for (const auto& [title, prompt] : design_.info) MsgBox(text(prompt), kOkOnly, text(title));
}

// Hides this window only; the program goes on, unlike after the main menu's Exit.
void TemplateForm::cmdExit_Click() { Hide(); }

} // namespace gp
