/*
 * Turns typed cell sizes into whole twips and refuses those that give no usable page.
 * ReadGridCells comes first and lets through at most one size outside 1 to 32767; CheckGridCells
 * relies on that when it tries out the caller's drawing routine and looks for sizes that work.
 * Both tell the user why they refuse, so a caller just stops.
 */
#include "GridCells.h"

#include "platform/dialogs.h"

namespace gp {

namespace {

bool inSixteenBits(double twips) { return twips >= 1 && twips <= 32767; }

} // namespace

std::optional<GridCells> ReadGridCells(const QString& width, const QString& height, const QString& thickness) {
    // The pen needs a width of 1 or more; a size the loops can not take is
    // told with the sizes that work, found on the page with the other size.
    int thick = 0;
    if (!ReadThickness(thickness, 1, QStringLiteral("Line thick"), thick)) return std::nullopt;
    // Inches are cut to whole twips: 0.5 gives 720, while 0.0005 gives 0, which is out of range.
    const double cw = Int(Val(width) * 1440), ch = Int(Val(height) * 1440);
    if (!inSixteenBits(cw) && !inSixteenBits(ch)) {
        // With neither size there is no page to find the bounds on.
        const QString typed = Typed(width);
        const QString text = cw > 32767 ? QStringLiteral("The width must be at most %1, not %2.")
                                              .arg(MostLengthText(32767), typed)
                                        : QStringLiteral("The width must be more than 0 inches, not %1.").arg(typed);
        MsgBox(text, kCritical, QStringLiteral("Width"));
        return std::nullopt;
    }
    // The sizes also go along as doubles, because one that is out of range leaves its Integer
    // field at 0 and CheckGridCells still has to judge it.
    GridCells cells{thick, 0, 0, cw, ch};
    if (inSixteenBits(cw)) cells.cw = FloorI(cw);
    if (inSixteenBits(ch)) cells.ch = FloorI(ch);
    return cells;
}

bool CheckGridCells(Canvas& page, const GridCells& cells, const QString& width, const QString& height,
                    const std::function<void(Canvas&, Integer cw, Integer ch)>& draw) {
    const PageArea area = AreaOf(page);
    // Runs the page's own drawing routine on the canvas MeasurePage supplies, so the trial follows
    // the same steps as the print.
    auto measure = [&](int cw, int ch) {
        return MeasurePage(area, kPrintLineBudget, 0, [&](Canvas& c) { draw(c, cw, ch); });
    };
    auto good = [](const PageMeasure& m) { return m.fits(kPrintLineBudget); };
    const double cw = cells.widthTwips, ch = cells.heightTwips;
    auto byWidth = [&] { return FitLength(cw, [&](int w) { return measure(w, int(ch)); }, good); };
    auto byHeight = [&] { return FitLength(ch, [&](int h) { return measure(int(cw), h); }, good); };
    // A failed fit is of use only when it has a size to suggest: the least if the cells are too
    // small, else the largest.
    auto answers = [](const LengthFit& f) { return f.tooSmall ? f.least > 0 : f.most > 0; };
    LengthFit fit;
    bool isWidth = true;
    // With the height out of range the width is known to be in range, so byHeight can turn it into
    // an int. This branch goes straight on to the refusal.
    if (!inSixteenBits(ch)) {
        fit = byHeight();
        isWidth = false;
    } else {
        fit = byWidth();
        if (fit.fits) return true;
        // When the width alone cannot mend it, try the height with this width.
        if (!answers(fit) && inSixteenBits(cw)) {
            const LengthFit h = byHeight();
            if (answers(h)) {
                fit = h;
                isWidth = false;
            }
        }
    }
    LengthWords words;
    words.noun = isWidth ? QStringLiteral("width") : QStringLiteral("height");
    const QString other = isWidth ? QStringLiteral("height") : QStringLiteral("width");
    words.under = QStringLiteral(" with a %1 of %2").arg(other, LengthText(int(isWidth ? ch : cw)));
    words.tooMany = QStringLiteral("gives too many cells for this page");
    words.none = QStringLiteral("No cells of this size fit this paper; try a width and height of 0.5 inch.");
    MsgBox(LengthRefusal(words, isWidth ? width : height, isWidth ? cw : ch, fit), kCritical,
           isWidth ? QStringLiteral("Width") : QStringLiteral("Height"));
    return false;
}

} // namespace gp
