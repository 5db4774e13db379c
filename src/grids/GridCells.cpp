#include "GridCells.h"

#include "platform/dialogs.h"

namespace gp {

namespace {

bool readCell(const QString& text, const char* field, double& twips, Unit& unit) {
    const QString what = QString::fromLatin1(field).toLower();
    const std::optional<Length> typed = ReadLengthField(text, what, QString::fromLatin1(field));
    if (!typed) return false;
    unit = typed->unit;
    twips = typed->twips();
    if (twips >= 1 && twips <= 32767) return true;
    MsgBox(QStringLiteral("The %1 must be from %2 to %3, not %4.")
               .arg(what, LengthNumber(1, true, unit), MostLengthWords(unit), Typed(text)),
           kCritical, QString::fromLatin1(field));
    return false;
}

} // namespace

std::optional<GridCells> ReadGridCells(const QString& width, const QString& height, const QString& thickness) {
    // Refuse what gives no grid before the printer hears of it: the loops
    // need cells of at least one twip, the pen a width of 1 or more.
    int thick = 0;
    if (!ReadThickness(thickness, 1, QStringLiteral("Line thick"), thick)) return std::nullopt;
    double cw = 0, ch = 0;
    Unit wu = Unit::Inch, hu = Unit::Inch;
    if (!readCell(width, "Width", cw, wu) || !readCell(height, "Height", ch, hu)) return std::nullopt;
    return GridCells{thick, FloorI(cw), FloorI(ch), wu, hu};
}

QString CellSizeName(const GridCells& cells) {
    const QString w = LengthName(cells.cw.value(), cells.wu), h = LengthName(cells.ch.value(), cells.hu);
    if (cells.wu != cells.hu) return w + QStringLiteral(" x ") + h;
    return w.section(u' ', 0, 0) + QStringLiteral(" x ") + h;
}

bool CheckGridCells(Canvas& page, const GridCells& cells, const QString& width, const QString& height,
                    const std::function<void(Canvas&, Integer cw, Integer ch)>& draw) {
    const PageArea area = AreaOf(page);
    auto measure = [&](int cw, int ch) {
        return MeasurePage(area, kPrintLineBudget, 0, [&](Canvas& c) { draw(c, cw, ch); });
    };
    auto good = [](const PageMeasure& m) { return m.fits(kPrintLineBudget); };
    const int cw = cells.cw.value(), ch = cells.ch.value();
    auto answers = [](const LengthFit& f) { return f.tooSmall ? f.least > 0 : f.most > 0; };
    const LengthFit byWidth = FitLength(cw, [&](int w) { return measure(w, ch); }, good);
    if (byWidth.fits) return true;
    // When the width alone cannot mend it, try the height with this width.
    const LengthFit byHeight = answers(byWidth) ? byWidth : FitLength(ch, [&](int h) { return measure(cw, h); }, good);
    const LengthFit& fit = answers(byWidth) || !answers(byHeight) ? byWidth : byHeight;
    const bool isWidth = &fit == &byWidth;
    const QString field = isWidth ? QStringLiteral("Width") : QStringLiteral("Height");
    const QString typed = Typed(isWidth ? width : height);
    const QString other = isWidth ? QStringLiteral("height") : QStringLiteral("width");
    const Unit unit = isWidth ? cells.wu : cells.hu;
    const QString otherLength = LengthWords(isWidth ? ch : cw, false, isWidth ? cells.hu : cells.wu);
    QString text;
    if (fit.tooSmall && fit.least > 0)
        text = QStringLiteral("A %1 of %2 gives too many cells for this page. The smallest %1 that works with a "
                              "%3 of %4 is %5.")
                   .arg(field.toLower(), typed, other, otherLength, LengthWords(fit.least, true, unit));
    else if (!fit.tooSmall && fit.most > 0)
        text = QStringLiteral("A %1 of %2 does not fit this paper. The largest %1 that works with a %3 of %4 "
                              "is %5.")
                   .arg(field.toLower(), typed, other, otherLength, LengthWords(fit.most, false, unit));
    else
        text = QStringLiteral("No cells of this size fit this paper; try a width and height of 0.5 inch.");
    MsgBox(text, kCritical, field);
    return false;
}

} // namespace gp
