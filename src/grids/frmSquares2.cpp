/*
 * Builds a window for cell size and line thickness and prints a grid of whole cells in the middle
 * of the page. PrintCenteredSquares gets the numbers from ReadGridCells and stops without drawing
 * when there are none. It then counts the cells that fit, turns the leftover space into a left and
 * a top margin, and rules the lines from there. The pen is set before the first line, and EndDoc
 * comes last to send the page.
 */
#include "frmSquares2.h"

#include "GridCells.h"
#include "PuzzleSheet.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace gp {

frmSquares2::frmSquares2() : Form(QStringLiteral("Squares"), 10620, 7605, RGB(128, 255, 128)) {
    // The three tops used below are repeated in the text boxes, which keeps each label level with
    // its field.
    auto label = [this](const char* name, const char* caption, int top, Color back) {
        QLabel* l = AddLabel(QString::fromLatin1(name), QString::fromLatin1(caption), 120, top, 1695, 255);
        SetBackground(l, back);
        SetFont(l, QStringLiteral("Arial"), 9.75, true);
        return l;
    };
    Label1 = label("Label1", "Width (inches)", 240, RGB(255, 255, 128));
    txtWidth = AddTextBox(QStringLiteral("txtWidth"), QStringLiteral(".5"), 2040, 240, 735, 285);
    cmdPrintIt = AddButton(QStringLiteral("cmdPrintIt"), QStringLiteral("Print It"), 360, 1920, 1335, 615);
    SetButtonFace(cmdPrintIt, RGB(0, 192, 0));
    SetFont(cmdPrintIt, QStringLiteral("Arial"), 14.25);
    cmdExit = AddButton(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), 1920, 1920, 1335, 615);
    SetButtonFace(cmdExit, RGB(255, 255, 128));
    SetFont(cmdExit, QStringLiteral("Arial"), 9.75);
    Label2 = label("Label2", "Height (inches)", 720, RGB(255, 255, 0));
    txtHigh = AddTextBox(QStringLiteral("txtHigh"), QStringLiteral(".5"), 2040, 720, 735, 285);
    lblThick = label("lblThick", "Line thick", 1200, RGB(255, 255, 128));
    txtThick = AddTextBox(QStringLiteral("txtThick"), QStringLiteral("2"), 2040, 1200, 735, 285);
    cmdStart = AddButton(QStringLiteral("cmdStart"), QStringLiteral("Puzzle Shape Thing"), 360, 3720, 1455, 495);
    WrapCaption(cmdStart);
    TabOrder({txtWidth, cmdPrintIt, cmdExit, txtHigh, txtThick, cmdStart});

    OnClick(cmdPrintIt, [this] { cmdPrintIt_Click(); });
    OnClick(cmdExit, [this] { cmdExit_Click(); });
    OnClick(cmdStart, [this] { cmdStart_Click(); });
}

void frmSquares2::cmdPrintIt_Click() {
    PrintCenteredSquares(Printer(), txtWidth->text(), txtHigh->text(), txtThick->text());
}

void frmSquares2::cmdExit_Click() { Hide(); }

void frmSquares2::cmdStart_Click() { PrintPuzzleSheet(Printer()); }

namespace {

// Half the leftover space, rounded to a whole twip first and then halved
// down, so an odd twip goes to the far side.
Integer margin(Single size, Integer cells, Integer cell) {
    // A size of 11001 with 15 cells of 720 leaves 201, which gives 100 here and 101 on the far
    // side. The 1.0 makes the product floating point instead of Integer.
    return Integer(CLng(size - cells * 1.0 * cell) / 2);
}

} // namespace

void PrintCenteredSquares(Canvas& page, const QString& width, const QString& height, const QString& thickness) {
    const std::optional<GridCells> cells = ReadGridCells(width, height, thickness);
    if (!cells) return;
    const Integer thick = cells->thick, cw = cells->cw, ch = cells->ch;

    page.SetDrawWidth(thick.value());
    // The margins are worked out from these unrounded sizes, the cell counts from the rounded W
    // and H.
    const Single SW = page.ScaleWidth();
    const Single SH = page.ScaleHeight();
    const Integer W = CInt(SW);
    const Integer H = CInt(SH);
    const Integer nx = FloorI(Div(W, cw));
    const Integer ny = FloorI(Div(H, ch));
    const Integer x0 = margin(SW, nx, cw);
    const Integer y0 = margin(SH, ny, ch);
    // With 15 cells of 720 from x0 = 100 the last vertical line falls on 10900 and XR is 10901.
    // The loop therefore reaches that line, and the horizontal lines end one twip beyond it.
    const Integer XR = nx * cw + x0 + 1;
    const Integer YB = ny * ch + y0 + 1;

    for (Integer x = x0; x <= XR; x = x + cw) page.Line(kStartGiven, x, y0, x, YB);
    for (Integer y = y0; y <= YB; y = y + ch) page.Line(kStartGiven, x0, y, XR, y);
    page.EndDoc();
}

} // namespace gp
