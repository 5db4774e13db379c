/*
 * Builds a window from a TemplateDesign and turns the typed side length into a drawn net, reduced
 * on the window or true-size on the printer. Either way the text goes through Val, is scaled to
 * whole twips and is tried out on a measuring canvas by the same DrawPreview or DrawPage that
 * later draws it. A length that fails gets an explanation in place of a net. Derived windows
 * supply those two drawing methods, which run more than once per request and so must draw the same
 * thing each time.
 */
#include "TemplateForm.h"

#include "platform/dialogs.h"
#include "platform/printer.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <cmath>
#include <QMenuBar>
#include <QPushButton>

namespace gp {

namespace {
const QString kTimes = QStringLiteral("Times New Roman");

// For control names and other short plain strings, read as Latin-1. Wording that may hold other
// characters goes through text(), which reads UTF-8.
QString name(const char* s) { return QString::fromLatin1(s); }
QString text(const char* s) { return QString::fromUtf8(s); }

// The design size where the text fits its label, else the largest size
// below it that does: screen fonts differ, and a cut-off last line of an
// instruction helps nobody.
void FitFont(QLabel* l, const QString& family, double points, bool bold = false) {
    SetFont(l, family, points, bold);
    ShrinkToFit(l, 8);
}
} // namespace

// Keeps a reference to d, not a copy, so the design must outlive the window.
TemplateForm::TemplateForm(const TemplateDesign& d)
    : Form(QString::fromLatin1(d.caption), 9405, d.clientHeight, d.background), design_(d) {
    lengthLabel_ = AddLabel(name(d.lengthLabel.name), text(d.lengthText), d.lengthLabel.l, d.lengthLabel.t,
                            d.lengthLabel.w, d.lengthLabel.h);
    SetBackground(lengthLabel_, d.lengthBack);
    FitFont(lengthLabel_, kTimes, 12, true);

    txtLeng = AddTextBox(QStringLiteral("txtLeng"), name(d.lengthDefault), d.text.l, d.text.t, d.text.w, d.text.h);
    txtLeng->setAlignment(Qt::AlignCenter);
    SetFont(txtLeng, kTimes, 14);

    cmdPrintIt = AddButton(QStringLiteral("cmdPrintIt"), QStringLiteral("Print It"), d.print.l, d.print.t,
                           d.print.w, d.print.h);
    SetButtonFace(cmdPrintIt, RGB(255, 255, 0));
    SetFont(cmdPrintIt, kTimes, 18, true);

    cmdExit = AddButton(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), d.exit.l, d.exit.t, d.exit.w, d.exit.h);
    SetFont(cmdExit, kTimes, 14);

    descriptionLabel_ = AddLabel(name(d.description.name), text(d.descriptionText), d.description.l,
                                 d.description.t, d.description.w, d.description.h);
    if (d.descriptionColoured) SetBackground(descriptionLabel_, d.descriptionBack);
    FitFont(descriptionLabel_, kTimes, d.descriptionPoints);

    instructionLabel_ = AddLabel(name(d.instruction.name), text(d.instructionText), d.instruction.l,
                                 d.instruction.t, d.instruction.w, d.instruction.h);
    SetBackground(instructionLabel_, d.instructionBack);
    FitFont(instructionLabel_, d.instructionFont ? name(d.instructionFont) : kTimes, d.instructionPoints);

    // "Info" acts when clicked, with nothing under it.
    mnuInfo = AddMenuCommand(QStringLiteral("mnuInfo"), name(d.menuCaption));

    TabOrder({txtLeng, cmdPrintIt, cmdExit});

    OnClick(cmdPrintIt, [this] { cmdPrintIt_Click(); });
    OnClick(cmdExit, [this] { cmdExit_Click(); });
    OnClick(mnuInfo, [this] { mnuInfo_Click(); });
    // Connected after the default length has been put in, so filling the box does not run
    // txtLeng_Change during construction, when the derived window's DrawPreview cannot be reached
    // yet.
    OnChange(txtLeng, [this] { txtLeng_Change(); });
}

void TemplateForm::Form_Activate() {
    Canvas& c = Screen();
    c.SetDrawWidth(1);
    // Taken whole before it is stored, so a huge value cannot overflow here.
    const double raw = Int(Val(txtLeng->text()) * kPreviewTwipsPerInch);
    // An inch is 800 twips here, so 0.001 inch gives Int(0.8) = 0 and stops, although the
    // printer's 1440 would make it 1 twip. The negated test turns away a NaN as well.
    if (!(raw >= 1)) {
        ShowPreviewNote(QStringLiteral("Type a side length of more than 0 inches."));
        return;
    }
    if (!PreviewFits(c, raw)) {
        // A short side packs in so many nets that the line budget runs out; any other failure
        // counts as too large. The 32767 test comes first because FloorI yields a 16-bit Integer,
        // which a larger raw would not fit.
        const bool small = raw <= 32767 && MeasurePage(AreaOf(c), kPreviewLineBudget, 0, [&](Canvas& k) {
                                               DrawPreview(k, FloorI(raw));
                                           }).overBudget;
        if (small)
            ShowPreviewNote(QStringLiteral("A side of %1 is too small to show here.").arg(Typed(txtLeng->text())),
                            QStringLiteral("Print It tells the smallest side the page can take."));
        else
            ShowPreviewNote(QStringLiteral("A side of %1 is too large to show here.").arg(Typed(txtLeng->text())));
        return;
    }
    const Integer L = FloorI(raw);
    // Passes on the length as drawn, not as typed: 0.333 inch becomes 266 twips, so LengthRead
    // gets 0.3325.
    LengthRead(L / double(kPreviewTwipsPerInch));
    DrawPreview(c, L);
}

// The window supplies only its area; the trial drawing goes to the measuring canvas k. The upper
// limit of 32767 twips is about 40.9 inches at preview scale.
bool TemplateForm::PreviewFits(Canvas& window, double twips) {
    if (!(twips >= 1 && twips <= 32767)) return false;
    const Integer L = FloorI(twips);
    return MeasurePage(AreaOf(window), kPreviewLineBudget, 0, [&](Canvas& k) { DrawPreview(k, L); })
        .fits(kPreviewLineBudget);
}

void TemplateForm::ShowPreviewNote(const QString& why, const QString& then) {
    Canvas& c = Screen();
    c.SetCurrentX(3000);
    c.SetCurrentY(240);
    c.Print(why);
    // Only X is set again: the second line takes the Y at which Print left off.
    c.SetCurrentX(3000);
    c.Print(then);
}

// Draws the page for a trial side on a measuring canvas, then judges the line count and the bounds
// of the first linesPerNet lines, which must make up exactly one net. FitLength gets both tests,
// to try this side and to look for the nearest one that works.
LengthFit TemplateForm::FitOnPage(Canvas& page, double twips) {
    const PageArea area = AreaOf(page);
    const Single W = area.width, H = area.height;
    auto measure = [&](int L) {
        return MeasurePage(area, kPrintLineBudget, design_.linesPerNet, [&](Canvas& c) { DrawPage(c, L); });
    };
    // A net cut by the paper's edge is no net: the first one must lie whole
    // on the printable area (to the twip the outline may miss by).
    auto good = [&](const PageMeasure& m) {
        return m.fits(kPrintLineBudget) && m.firstDrawn && m.first.left() >= -1 && m.first.top() >= -1 &&
               m.first.right() <= W + 1 && m.first.bottom() <= H + 1;
    };
    return FitLength(twips, measure, good);
}

void TemplateForm::cmdPrintIt_Click() {
    const QString typed = txtLeng->text();
    const double raw = Int(Val(typed) * kPrintTwipsPerInch);
    const QString title = QStringLiteral("Side Length");
    if (!(raw >= 1)) {
        MsgBox(QStringLiteral("The side length must be more than 0 inches (at least 0.001 inch), not %1.")
                   .arg(Typed(typed)),
               kCritical, title);
        return;
    }
    Canvas& page = Printer();
    const LengthFit fit = FitOnPage(page, raw);
    // Refusal comes before any drawing or EndDoc on the page. A least or most above 0 is a working
    // side to suggest; without one, the last message applies.
    if (!fit.fits) {
        if (fit.tooSmall && fit.least > 0)
            MsgBox(QStringLiteral("A side length of %1 takes too many lines for one page. The smallest side length "
                                  "that works is %2 inch.")
                       .arg(Typed(typed), InchesText(fit.least, true)),
                   kCritical, title);
        else if (!fit.tooSmall && fit.most > 0)
            MsgBox(QStringLiteral("A side length of %1 does not fit this paper. The largest side length that prints "
                                  "a whole net on it is %2 inches.")
                       .arg(Typed(typed), InchesText(fit.most, false)),
                   kCritical, title);
        else
            MsgBox(QStringLiteral("No side length prints a whole net on this paper."), kCritical, title);
        return;
    }
    const Integer L = FloorI(raw);
    page.SetJobTitle(QStringLiteral("%1, %2 in")
                         .arg(QString::fromLatin1(design_.jobName), InchesText(L.value(), false)));
    page.SetDrawWidth(1);
    LengthRead(L / double(kPrintTwipsPerInch));
    DrawPage(page, L);
    page.EndDoc();
}

// An emptied box returns before Cls, so the old net stays until a new length is typed. Zero, as on
// the way to 0.5, clears the window without a note. Form_Activate does not clear, so Cls has to
// come first.
void TemplateForm::txtLeng_Change() {
    if (txtLeng->text().isEmpty()) return;
    Screen().Cls();
    const double v = Val(txtLeng->text());
    // With a limit of 4, typing 4 redraws if the limit is inclusive and gives the note if not.
    const bool below = design_.redrawInclusive ? v <= design_.redrawLimit : v < design_.redrawLimit;
    if (v > 0 && below) Form_Activate();
    else if (v > 0) ShowPreviewNote(QStringLiteral("A side of %1 is too large to show here.").arg(Typed(txtLeng->text())));
}

void TemplateForm::mnuInfo_Click() {
    // The pairs hold the title first, while MsgBox takes the text first.
    for (const auto& [title, prompt] : design_.info) MsgBox(text(prompt), kOkOnly, text(title));
}

// The window object stays, and the typed length with it.
void TemplateForm::cmdExit_Click() { Hide(); }

RhombusAngles RhombAngles() {
    const double pi = 3.141592653;
    const double t = std::atan(std::sqrt(2.0));
    return {pi - (t + t), t * 4 - pi};
}

} // namespace gp
