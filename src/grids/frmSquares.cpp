/*
 * Builds a window that takes a cell width, a cell height and a line thickness as text and prints a
 * ruled page from them. A click passes the texts unparsed to PrintSquareGrid, which has
 * ReadGridCells turn them into numbers and gives up before touching the page when it gets none.
 * The rules are drawn first, then the products if the table is ticked, and EndDoc sends the page.
 * The orientation belongs to the canvas and outlives the page, so a table puts it back on both
 * ways out.
 */
#include "frmSquares.h"

#include "GridCells.h"
#include "PuzzleSheet.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace gp {

frmSquares::frmSquares() : Form(QStringLiteral("Squares"), 6615, 4485, RGB(128, 255, 128)) {
    // The tops passed in (240, 720, 1200) match those of the text boxes beside the labels, so a
    // row moves as one only when both are changed.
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
    cmdExit = AddButton(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), 2640, 2040, 1335, 615);
    SetButtonFace(cmdExit, RGB(255, 255, 128));
    SetFont(cmdExit, QStringLiteral("Arial"), 9.75);
    Label2 = label("Label2", "Height (inches)", 720, RGB(255, 255, 0));
    txtHigh = AddTextBox(QStringLiteral("txtHigh"), QStringLiteral(".5"), 2040, 720, 735, 285);
    lblThick = label("lblThick", "Line thick", 1200, RGB(255, 255, 128));
    txtThick = AddTextBox(QStringLiteral("txtThick"), QStringLiteral("2"), 2040, 1200, 735, 285);
    chkMult = AddCheckBox(QStringLiteral("chkMult"), QStringLiteral("Multiplication table"), 840, 2760, 2295, 375);
    SetBackground(chkMult, RGB(0, 192, 0));
    {
        // The style fills check boxes with the button colour, not the window's.
        QPalette pal = chkMult->palette();
        pal.setColor(QPalette::Button, ToQColor(RGB(0, 192, 0)));
        chkMult->setPalette(pal);
    }
    SetFont(chkMult, QStringLiteral("Times New Roman"), 9.75, true);
    cmdStart = AddButton(QStringLiteral("cmdStart"), QStringLiteral("Puzzle Shape Thing"), 360, 3720, 1455, 495);
    WrapCaption(cmdStart);
    TabOrder({txtWidth, cmdPrintIt, cmdExit, txtHigh, txtThick, chkMult, cmdStart});

    OnClick(cmdPrintIt, [this] { cmdPrintIt_Click(); });
    OnClick(cmdExit, [this] { cmdExit_Click(); });
    OnClick(cmdStart, [this] { cmdStart_Click(); });
}

void frmSquares::cmdPrintIt_Click() {
    PrintSquareGrid(Printer(), txtWidth->text(), txtHigh->text(), txtThick->text(), chkMult->isChecked());
}

void frmSquares::cmdExit_Click() { Hide(); }

void frmSquares::cmdStart_Click() { PrintPuzzleSheet(Printer()); }

namespace {

// The product printed in a cell, without the blank Str puts before it.
QString numberText(Integer n) { return Str(n).trimmed(); }

void drawTable(Canvas& page, Integer cw, Integer ch, Integer GW, Integer GH) {
    page.SetFontName(QStringLiteral("Georgia"));
    page.SetFontSize(20);
    page.SetCurrentX(500);
    page.SetCurrentY(100);
    page.Print(QStringLiteral("Name this chart: "));
    // Set before the loop, because the text sizes measured there depend on it.
    page.SetFontSize(14);
    Integer i = 1;
    // The step raises i first and then works out xc from it: with cw = 720 the column centres are
    // 361, 1081, 1801.
    for (Integer xc = IntDiv(cw, 2) + 1; xc < GW; i = i + 1, xc = IntDiv(cw, 2) + 1 + (i - 1) * cw) {
        const QString t = numberText(i);
        // The grid's top line is at ch + 1, so this centres the text in the first row; later rows
        // just add ch.
        const Integer yc = CInt(CSng(ch + 1 + IntDiv(ch, 2)) - page.TextHeight(t) / 2);
        Integer j = 1;
        for (Integer top = yc; top < GH; top = top + ch, j = j + 1) {
            const QString p = numberText(i * j);
            // Both coordinates are set again for each number, since Print leaves the current point
            // at x = 0 on the next line.
            page.SetCurrentX(CInt(xc - page.TextWidth(p) / 2));
            page.SetCurrentY(top);
            page.Print(p);
        }
    }
}

} // namespace

void PrintSquareGrid(Canvas& page, const QString& width, const QString& height, const QString& thickness,
                     bool table) {
    const std::optional<GridCells> cells = ReadGridCells(width, height, thickness);
    if (!cells) return;
    const Integer thick = cells->thick, cw = cells->cw, ch = cells->ch;

    if (table) page.SetOrientation(2);
    try {
        // Inside the try because SetDrawWidth throws for a width outside 1 to 32767.
        page.SetDrawWidth(thick.value());
        // Read after the orientation change, so a table gets the landscape size.
        const Integer W = CInt(page.ScaleWidth());
        const Integer H = CInt(page.ScaleHeight());
        // The right edge of the last whole column: W = 11000 and cw = 720 give 15 cells and GW =
        // 10801.
        const Integer GW = CInt(Int(Div(W, cw)) * cw + 1);
        const Integer GH = CInt(Int(Div(H, ch)) * ch + 1);

        // The end is included, so 15 columns get 16 lines. They start at ch + 1, below a blank
        // strip one cell high where a table has its title.
        for (Integer x = 1; x <= GW; x = x + cw) page.Line(kStartGiven, x, CSng(ch + 1), x, GH);
        for (Integer y = ch + 1; y <= GH; y = y + ch) page.Line(kStartGiven, 1, y, GW, y);
        if (table) drawTable(page, cw, ch, GW, GH);
        page.EndDoc();
    } catch (...) {
        // A table stopped halfway must not leave later pages landscape.
        if (table) page.SetOrientation(1);
        throw;
    }
    // Done after EndDoc, which sends the page but leaves the orientation as it is.
    if (table) page.SetOrientation(1);
}

} // namespace gp
