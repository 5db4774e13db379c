#include "pages/grids/SquareGrids.h"

#include "pages/core/messages.h"
#include "pages/core/runtime_error.h"
#include "pages/grids/GridCells.h"

#include <cmath>

namespace gp {

namespace {

// The product printed in a cell, without the blank Str puts before it.
QString numberText(Integer n) { return Str(n).trimmed(); }

// Raised when a cell's product would leave 16 bits: the cells are too small
// for a table on this paper.
// Translated where it is used: the catalogue is not loaded yet when this is made.
const char* const kProductsTooLarge = QT_TRANSLATE_NOOP("Messages", "The products of the table pass 32767");

void drawTable(Canvas& page, Integer cw, Integer ch, Integer GW, Integer GH) {
    page.SetFontName(QStringLiteral("Georgia"));
    page.SetFontSize(20);
    page.SetCurrentX(500);
    page.SetCurrentY(100);
    page.Print(Messages::tr("Name this chart: "));
    page.SetFontSize(14);
    // The last column times the last row is the largest product: known
    // before any number is printed.
    {
        long columns = 0, rows = 0;
        for (long xc = cw.value() / 2 + 1; xc < GW.value(); xc += cw.value()) ++columns;
        const double top = CSng(ch + 1 + IntDiv(ch, 2)) - page.TextHeight(QStringLiteral("1")) / 2;
        for (double t = std::nearbyint(top); t < GH.value(); t += ch.value()) ++rows;
        if (columns * rows > 32767) throw RuntimeError(Messages::tr(kProductsTooLarge));
    }
    Integer i = 1;
    for (Integer xc = IntDiv(cw, 2) + 1; xc < GW; i = i + 1, xc = IntDiv(cw, 2) + 1 + (i - 1) * cw) {
        const QString t = numberText(i);
        const Integer yc = CInt(CSng(ch + 1 + IntDiv(ch, 2)) - page.TextHeight(t) / 2);
        Integer j = 1;
        for (Integer top = yc; top < GH; top = top + ch, j = j + 1) {
            const QString p = numberText(i * j);
            page.SetCurrentX(CInt(xc - page.TextWidth(p) / 2));
            page.SetCurrentY(top);
            page.Print(p);
        }
    }
}

void drawGrid(Canvas& page, Integer cw, Integer ch, bool table) {
    // Read after the orientation change, so a table gets the landscape size.
    const Integer W = CInt(page.ScaleWidth());
    const Integer H = CInt(page.ScaleHeight());
    const Integer GW = CInt(Int(Div(W, cw)) * cw + 1);
    const Integer GH = CInt(Int(Div(H, ch)) * ch + 1);

    for (Integer x = 1; x <= GW; x = x + cw) page.Line(kStartGiven, x, CSng(ch + 1), x, GH);
    for (Integer y = ch + 1; y <= GH; y = y + ch) page.Line(kStartGiven, 1, y, GW, y);
    if (table) drawTable(page, cw, ch, GW, GH);
}

} // namespace

void PrintSquareGrid(Canvas& page, const QString& width, const QString& height, const QString& thickness,
                     bool table) {
    const std::optional<GridCells> cells = ReadGridCells(width, height, thickness);
    if (!cells) return;
    const Integer cw = cells->cw, ch = cells->ch;
    const bool ok = CheckGridCells(page, *cells, width, height, [&](Canvas& c, Integer w, Integer h) {
        if (table) c.SetOrientation(2);
        try {
            drawGrid(c, w, h, table);
        } catch (const RuntimeError& e) {
            // Too small for the table is like too many lines: larger cells mend it.
            if (e.message() == Messages::tr(kProductsTooLarge)) throw PageTooLarge();
            throw;
        }
    });
    if (!ok) return;

    const QString size = CellSizeName(*cells);
    page.SetJobTitle(table ? Messages::tr("Multiplication table, %1").arg(size)
                           : Messages::tr("Square grid, %1").arg(size));
    if (table) page.SetOrientation(2);
    try {
        page.SetDrawWidth(cells->thick);
        drawGrid(page, cw, ch, table);
        page.EndDoc();
    } catch (...) {
        // A table stopped halfway must not leave later pages landscape.
        if (table) page.SetOrientation(1);
        throw;
    }
    if (table) page.SetOrientation(1);
}

namespace {

// Half the leftover space, rounded to a whole twip first and then halved
// down, so an odd twip goes to the far side.
Integer margin(Single size, Integer cells, Integer cell) {
    return Integer(CLng(size - cells * 1.0 * cell) / 2);
}

void drawCentred(Canvas& page, Integer cw, Integer ch) {
    const Single SW = page.ScaleWidth();
    const Single SH = page.ScaleHeight();
    const Integer W = CInt(SW);
    const Integer H = CInt(SH);
    const Integer nx = FloorI(Div(W, cw));
    const Integer ny = FloorI(Div(H, ch));
    const Integer x0 = margin(SW, nx, cw);
    const Integer y0 = margin(SH, ny, ch);
    const Integer XR = nx * cw + x0 + 1;
    const Integer YB = ny * ch + y0 + 1;

    for (Integer x = x0; x <= XR; x = x + cw) page.Line(kStartGiven, x, y0, x, YB);
    for (Integer y = y0; y <= YB; y = y + ch) page.Line(kStartGiven, x0, y, XR, y);
}

} // namespace

void PrintCenteredSquares(Canvas& page, const QString& width, const QString& height, const QString& thickness) {
    const std::optional<GridCells> cells = ReadGridCells(width, height, thickness);
    if (!cells) return;
    if (!CheckGridCells(page, *cells, width, height, drawCentred)) return;
    page.SetJobTitle(Messages::tr("Centred squares, %1").arg(CellSizeName(*cells)));
    page.SetDrawWidth(cells->thick);
    drawCentred(page, cells->cw, cells->ch);
    page.EndDoc();
}

} // namespace gp
