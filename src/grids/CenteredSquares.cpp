/*
 * Prints a grid of whole cells centred on the page. The typed fields are read, then tried out with
 * the same routine that prints, and only a grid that passes gets a title, a pen width and lines. A
 * refusal therefore leaves nothing drawn on the page.
 */
#include "CenteredSquares.h"

#include "GridCells.h"
#include "platform/dialogs.h"

namespace gp {

namespace {

// Half the leftover space, rounded to a whole twip first and then halved
// down, so an odd twip goes to the far side.
Integer margin(Single size, Integer cells, Integer cell) {
    // A leftover of 721 twips gives 360 here and leaves 361 on the far side.
    return Integer(CLng(size - cells * 1.0 * cell) / 2);
}

} // namespace

namespace {

void drawCentred(Canvas& page, Integer cw, Integer ch) {
    const Single SW = page.ScaleWidth();
    const Single SH = page.ScaleHeight();
    const Integer W = CInt(SW);
    const Integer H = CInt(SH);
    const Integer nx = FloorI(Div(W, cw));
    const Integer ny = FloorI(Div(H, ch));
    const Integer x0 = margin(SW, nx, cw);
    const Integer y0 = margin(SH, ny, ch);
    // The end lies one twip past the last line. With W 10000 and cw 720, 13 cells leave 640, so x0
    // is 320, the last line is at 9680 and XR is 9681.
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
    page.SetJobTitle(QStringLiteral("Centred squares, %1 x %2 in")
                         .arg(InchesText(cells->cw.value(), false), InchesText(cells->ch.value(), false)));
    page.SetDrawWidth(cells->thick);
    drawCentred(page, cells->cw, cells->ch);
    page.EndDoc();
}

} // namespace gp
