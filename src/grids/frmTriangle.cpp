/*
 * Builds a window for a base length, a base angle and a line thickness, and prints rows of
 * isosceles triangles from them. PrintTriangleGrid checks the three values in turn and shows a
 * message for the first one that gives no grid, before the canvas is touched. It then walks the
 * page row by row, drawing from each top vertex both the triangle below it and the lines that
 * close its neighbours. EndDoc sends the finished page.
 */
#include "frmTriangle.h"

#include "platform/dialogs.h"
#include "platform/printer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace gp {

frmTriangle::frmTriangle() : Form(QStringLiteral("Triangle grids"), 4680, 3195, RGB(192, 255, 192)) {
    auto label = [this](const char* name, const char* caption, int top) {
        QLabel* l = AddLabel(QString::fromLatin1(name), QString::fromLatin1(caption), 120, top, 1935, 255);
        SetBackground(l, RGB(255, 255, 0));
        SetFont(l, QStringLiteral("Arial"), 9.75, true);
        return l;
    };
    Label1 = label("Label1", "Length (inches)", 240);
    txtLeng = AddTextBox(QStringLiteral("txtLeng"), QStringLiteral("1"), 2160, 240, 975, 285);
    Label2 = label("Label2", "Angle (degrees)", 720);
    txtAngle = AddTextBox(QStringLiteral("txtAngle"), QStringLiteral("60"), 2160, 720, 975, 285);
    Label3 = label("Label3", "Thickness (points)", 1200);
    txtThick = AddTextBox(QStringLiteral("txtThick"), QStringLiteral("2"), 2160, 1200, 975, 285);
    cmdExit = AddButton(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), 2880, 2400, 1335, 615);
    cmdPrintIt = AddButton(QStringLiteral("cmdPrintIt"), QStringLiteral("Print It"), 360, 1800, 1575, 735);
    SetButtonFace(cmdPrintIt, RGB(0, 255, 0));
    SetFont(cmdPrintIt, QStringLiteral("Arial"), 12, true);
    TabOrder({txtLeng, txtAngle, txtThick, cmdExit, cmdPrintIt});

    OnClick(cmdPrintIt, [this] { cmdPrintIt_Click(); });
    OnClick(cmdExit, [this] { cmdExit_Click(); });
}

void frmTriangle::cmdPrintIt_Click() {
    PrintTriangleGrid(Printer(), txtLeng->text(), txtAngle->text(), txtThick->text());
}

void frmTriangle::cmdExit_Click() { Hide(); }

// Closing the window takes the same path as the Exit button, which hides it.
bool frmTriangle::Form_QueryUnload() {
    cmdExit_Click();
    return false;
}

void PrintTriangleGrid(Canvas& page, const QString& length, const QString& angle, const QString& thickness) {
    const double pi = 3.141592653;
    // The values stay doubles until they pass the checks. Fractions are dropped: a thickness of
    // 2.9 counts as 2, and 1.5 inches become 2160 twips.
    const double thickValue = Int(Val(thickness));
    const double lengthValue = Int(Val(length) * 1440);
    const double angleDegrees = Int(Val(angle));
    // Refuse what gives no grid before anything reaches the printer: the
    // loops need a positive base and height, the pen a width of 1 or more.
    if (thickValue < 1) {
        MsgBox(QStringLiteral("The thickness must be a whole number of 1 or more."), kCritical,
               QStringLiteral("Thickness"));
        return;
    }
    if (lengthValue <= 0) {
        MsgBox(QStringLiteral("The length must be more than 0 inches (at least 1/1440 inch)."), kCritical,
               QStringLiteral("Length"));
        return;
    }
    const Integer L = FloorI(lengthValue);
    const double a = angleDegrees * pi / 180;
    // Half the base times the tangent of the base angle: 1440 twips at 60 degrees give 720 x
    // 1.732, so h = 1247. A base of 1 twip at 60 degrees comes to 0 and is refused below.
    const Integer h = FloorI((L / 2.0) * std::tan(a));
    if (h <= 0) {
        MsgBox(QStringLiteral("The angle must give triangles of some height: use a whole number of degrees "
                              "from 1 to 89 (for this length)."),
               kCritical, QStringLiteral("Angle"));
        return;
    }
    const Integer thick = FloorI(thickValue);

    page.SetDrawWidth(thick.value());
    const Integer W = CInt(page.ScaleWidth());
    const Integer H = CInt(page.ScaleHeight());
    const double half = L / 2.0;

    Integer r = 0;
    // A row is started only if its full height fits: H = 15000 and h = 1247 give 12 rows, the last
    // at y = 13717.
    for (Integer y = 0; y <= H - h; y = y + h, r = r + 1) {
        // Even rows start half a base in, odd rows at the edge, so the slanted lines of one row
        // end on the vertices of the next.
        Integer x = (r.value() % 2 == 0) ? CInt(half) : Integer(0);
        // A vertex is used while at least a third of a base is left to its right.
        while (x <= W - L / 3.0) {
            page.Line(kStartGiven, x, y, CSng(x + L), y);
            page.Line(kStartGiven, x, y, CSng(x + half), CSng(y + h));
            page.Line(kStartGiven, x, y, CSng(x - half), CSng(y + h));
            // Continues from the end of the left slant, so it must follow that line directly. From
            // vertex (720, 0) with L = 1440 it runs from (0, 1247) to (1440, 1247).
            page.Line(kStep, 0, 0, L, 0);
            // Goes from the end of the base up to (x + L, y). The next vertex's left slant covers
            // the same segment, so this one matters at the end of a row, where no vertex follows.
            if (x > 0) page.Line(kStep, 0, 0, CSng(half), -h);
            x = x + L;
        }
    }
    page.EndDoc();
}

} // namespace gp
