/*
 * Turns the three typed fields of a square grid window into cell sizes in twips, then tests them
 * against the page before anything is printed. ReadGridCells lets one size outside 16 bits
 * through, as long as the other is usable. CheckGridCells then holds the usable size fixed and
 * looks for a value of the other that fits, so it relies on that guarantee. CellSizeName words the
 * result for a title.
 */
#include "pages/grids/GridCells.h"

#include "pages/core/dialogs.h"
#include "pages/core/messages.h"

namespace gp {

namespace {

bool inSixteenBits(double twips) { return twips >= 1 && twips <= 32767; }

} // namespace

std::optional<GridCells> ReadGridCells(const QString& width, const QString& height, const QString& thickness) {
    // The pen needs a width of 1 or more; a size the loops can not take is
    // told with the sizes that work, found on the page with the other size.
    int thick = 0;
    if (!ReadThickness(thickness, 1, Messages::tr("Line thick"), thick)) return std::nullopt;
    const std::optional<Length> w = ReadLengthField(width, Messages::tr("width"), Messages::tr("Width"));
    if (!w) return std::nullopt;
    const std::optional<Length> h = ReadLengthField(height, Messages::tr("height"), Messages::tr("Height"));
    if (!h) return std::nullopt;
    const double cw = w->twips(), ch = h->twips();
    // The width alone is reported when both sizes are out of range: 40000 twips gets the "at most"
    // text, 0 the "at least" one.
    if (!inSixteenBits(cw) && !inSixteenBits(ch)) {
        // With neither size there is no page to find the bounds on.
        const QString typed = Quoted(width);
        const QString text = cw > 32767 ? Messages::tr("The width must be at most %1, not %2.")
                                              .arg(LengthWords(32767, false, w->unit), typed)
                                        : Messages::tr("The width must be at least %1, not %2.")
                                              .arg(LengthWords(1, true, w->unit), typed);
        MsgBox(text, kCritical, Messages::tr("Width"));
        return std::nullopt;
    }
    // A width of 1440 with a height of 40000 twips gives cw 1440 and ch 0, while heightTwips keeps
    // 40000 for the later check.
    GridCells cells{thick, 0, 0, cw, ch, w->unit, h->unit};
    if (inSixteenBits(cw)) cells.cw = FloorI(cw);
    if (inSixteenBits(ch)) cells.ch = FloorI(ch);
    return cells;
}

QString CellSizeName(const GridCells& cells) {
    const QString w = LengthName(cells.cw.value(), cells.wu), h = LengthName(cells.ch.value(), cells.hu);
    if (cells.wu != cells.hu) return w + QStringLiteral(" x ") + h;
    // With a shared unit the width loses everything from its first space on, so the unit is
    // written once, after the height.
    return w.section(u' ', 0, 0) + QStringLiteral(" x ") + h;
}

bool CheckGridCells(Canvas& page, const GridCells& cells, const QString& width, const QString& height,
                    const std::function<void(Canvas&, Integer cw, Integer ch)>& draw) {
    const PageArea area = AreaOf(page);
    // Draws on the canvas MeasurePage supplies, not on the page; draw can run several times, so it
    // must use only the canvas it is given.
    auto measure = [&](int cw, int ch) {
        return MeasurePage(area, kPrintLineBudget, 0, [&](Canvas& c) { draw(c, cw, ch); });
    };
    auto good = [](const PageMeasure& m) { return m.fits(kPrintLineBudget); };
    const double cw = cells.widthTwips, ch = cells.heightTwips;
    auto byWidth = [&] { return FitLength(cw, [&](int w) { return measure(w, int(ch)); }, good); };
    auto byHeight = [&] { return FitLength(ch, [&](int h) { return measure(int(cw), h); }, good); };
    // A fit helps the user only if it holds a positive bound on the side needed: least for a size
    // too small, most otherwise.
    auto answers = [](const LengthFit& f) { return f.tooSmall ? f.least > 0 : f.most > 0; };
    LengthFit fit;
    bool isWidth = true;
    // The width search converts ch to int, so a height outside 16 bits must be searched itself,
    // and this path ends in the refusal.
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
    RefusalWords words;
    words.noun = isWidth ? Messages::tr("width") : Messages::tr("height");
    words.unit = isWidth ? cells.wu : cells.hu;
    const QString other = isWidth ? Messages::tr("height") : Messages::tr("width");
    // Names the size held fixed during the search, since the suggested bound holds only together
    // with it.
    words.under = Messages::tr(" with a %1 of %2")
                      .arg(other, LengthWords(int(isWidth ? ch : cw), false, isWidth ? cells.hu : cells.wu));
    words.tooMany = Messages::tr("gives too many cells for this page");
    words.none = Messages::tr("No cells of this size fit this paper; try a width and height of 0.5 inch.");
    MsgBox(LengthRefusal(words, isWidth ? width : height, isWidth ? cw : ch, fit), kCritical,
           isWidth ? Messages::tr("Width") : Messages::tr("Height"));
    return false;
}

} // namespace gp
