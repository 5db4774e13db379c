/*
 * Turns a typed side length into nets tiled over the preview window or printed at true size, with
 * the drawing of each kind of net passed in as a callback. Both paths first run that tiler through
 * MeasurePage to judge the side, and only then draw on the real canvas. The window takes 800 twips
 * to the inch and paper 1440, so one typed side gives a different L on each. A refused side ends
 * in a note or a message box, with no net drawn.
 */
#include "pages/nets/TemplatePage.h"

#include "pages/core/dialogs.h"
#include "pages/core/lengths.h"
#include "pages/core/messages.h"

#include <cmath>

namespace gp {

namespace {

// Says in the preview area why no net is shown.
void ShowPreviewNote(Canvas& c, const QString& why,
                     const QString& then = Messages::tr("Print It still prints any side that fits the paper.")) {
    c.SetCurrentX(3000);
    c.SetCurrentY(240);
    c.Print(why);
    // X is set again so that the second sentence starts under the first, at the left edge of the
    // preview nets.
    c.SetCurrentX(3000);
    c.Print(then);
}

} // namespace

bool NetPreviewFits(Canvas& window, double twips, const NetTiler& preview) {
    // Written as a negated range so that NaN is refused too; FloorI then gets a value that 16 bits
    // can hold.
    if (!(twips >= 1 && twips <= 32767)) return false;
    const Integer L = FloorI(twips);
    return MeasurePage(AreaOf(window), kPreviewLineBudget, 0, [&](Canvas& k) { preview(k, L); })
        .fits(kPreviewLineBudget);
}

LengthFit FitNetOnPage(Canvas& page, double twips, int linesPerNet, const NetTiler& draw) {
    const PageArea area = AreaOf(page);
    const Single W = area.width, H = area.height;
    auto measure = [&](int L) {
        return MeasurePage(area, kPrintLineBudget, linesPerNet, [&](Canvas& c) { draw(c, L); });
    };
    // A net cut by the paper's edge is no net: the first one must lie whole
    // on the printable area (to the twip the outline may miss by).
    auto good = [&](const PageMeasure& m) {
        // firstDrawn is needed because a tiler whose loop finds no room draws nothing, and an
        // empty page has no lines to exceed the budget.
        return m.fits(kPrintLineBudget) && m.firstDrawn && m.first.left() >= -1 && m.first.top() >= -1 &&
               m.first.right() <= W + 1 && m.first.bottom() <= H + 1;
    };
    return FitLength(twips, measure, good);
}

void PreviewNets(Canvas& c, const QString& length, const NetTiler& preview, const SideRead& read) {
    c.SetDrawWidth(1);
    const std::optional<Length> typed = ReadLength(length);
    if (!typed) {
        ShowPreviewNote(c, Messages::tr("Type a side length such as 1.5 (inches), 4 cm or 30 mm."));
        return;
    }
    // Taken whole before it is stored, so a huge value cannot overflow here.
    const double raw = typed->twips(kPreviewTwipsPerInch);
    // Under one twip L would floor to 0, and a tiler that steps by multiples of L would never
    // advance. At 800 twips to the inch, 0.001 inch is 0.8 twip and is refused.
    if (!(raw >= 1)) {
        ShowPreviewNote(c, Messages::tr("Type a side length of at least %1.")
                               .arg(LengthWords(1, true, typed->unit, kPreviewTwipsPerInch)));
        return;
    }
    if (!NetPreviewFits(c, raw, preview)) {
        // Measured again to learn the reason: too many lines means the side is too small, anything
        // else too large. The range test comes first to keep FloorI within 16 bits.
        const bool small = raw <= 32767 && MeasurePage(AreaOf(c), kPreviewLineBudget, 0, [&](Canvas& k) {
                                               preview(k, FloorI(raw));
                                           }).overBudget;
        if (small)
            ShowPreviewNote(c, Messages::tr("A side of %1 is too small to show here.").arg(Quoted(length)),
                            Messages::tr("Print It tells the smallest side the page can take."));
        else
            ShowPreviewNote(c, Messages::tr("A side of %1 is too large to show here.").arg(Quoted(length)));
        return;
    }
    const Integer L = FloorI(raw);
    // Reports the side as drawn, not as typed: 1.2345 inches is 987.6 twips, floored to 987, so
    // read gets 1.23375.
    if (read) read(L / double(kPreviewTwipsPerInch));
    preview(c, L);
}

void PreviewChangedSide(Canvas& c, const QString& length, const NetKind& kind, const NetTiler& preview,
                        const SideRead& read) {
    if (length.isEmpty()) return;
    c.Cls();
    const std::optional<Length> typed = ReadLength(length);
    if (!typed) {
        PreviewNets(c, length, preview, read);
        return;
    }
    const double v = typed->inches;
    // The limit is in inches: with a limit of 4, a side of exactly 4 is drawn only for an
    // inclusive kind.
    const bool below = kind.redrawInclusive ? v <= kind.redrawLimit : v < kind.redrawLimit;
    if (v > 0 && below) PreviewNets(c, length, preview, read);
    else if (v > 0) ShowPreviewNote(c, Messages::tr("A side of %1 is too large to show here.").arg(Quoted(length)));
}

void PrintNets(Canvas& page, const QString& typed, const NetKind& kind, const NetTiler& draw, const SideRead& read) {
    const QString title = Messages::tr("Side Length");
    const std::optional<Length> side = ReadLengthField(typed, Messages::tr("side length"), title);
    if (!side) return;
    const Unit unit = side->unit;
    const double raw = side->twips(kPrintTwipsPerInch);
    const LengthFit fit = FitNetOnPage(page, raw, kind.linesPerNet, draw);
    if (!fit.fits) {
        RefusalWords words;
        words.noun = Messages::tr("side length");
        words.largest = Messages::tr("that prints a whole net on it");
        words.none = Messages::tr("No side length prints a whole net on this paper.");
        words.unit = unit;
        MsgBox(LengthRefusal(words, typed, raw, fit), kCritical, title);
        return;
    }
    const Integer L = FloorI(raw);
    // The name is built from the floored L, so it gives the printed side.
    page.SetJobTitle(Messages::tr("%1, %2").arg(Messages::tr(kind.jobName), LengthName(L.value(), unit)));
    page.SetDrawWidth(1);
    if (read) read(L / double(kPrintTwipsPerInch));
    draw(page, L);
    page.EndDoc();
}

// With t about 54.74 degrees, a1 is 180 - 109.47 = 70.53 and a2 is 218.94 - 180 = 38.94, which is
// also 180 - 2 a1.
RhombusAngles RhombAngles() {
    const double pi = 3.141592653;
    const double t = std::atan(std::sqrt(2.0));
    return {pi - (t + t), t * 4 - pi};
}

} // namespace gp
