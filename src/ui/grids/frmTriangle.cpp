/*
 * Collects a length, an angle and a thickness as text and passes them unconverted to the triangle
 * grid printer, from the button or the Page menu. Nothing is written back to the fields. Exit and
 * the close box both hide the window, but only the close box goes on to unload it.
 */
#include "ui/grids/frmTriangle.h"

#include "ui/forms/looks.h"
#include "ui/printing/printer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace gp {

frmTriangle::frmTriangle() : Form(tr("Triangle grids"), 4680, 3195, RGB(192, 255, 192)) {
    // Labels differ only in name, caption and row. Each ends at 120 + 1935 = 2055, leaving 105
    // before the fields at 2160; rows are 480 apart.
    auto label = [this](const char* name, const char* caption, int top) {
        QLabel* l = AddLabel(QString::fromLatin1(name), tr(caption), 120, top, 1935, 255);
        SetBackground(l, RGB(255, 255, 0));
        SetFont(l, QStringLiteral("Arial"), 9.75, true);
        return l;
    };
    Label1 = label("Label1", QT_TR_NOOP("Length (inches)"), 240);
    txtLeng = AddTextBox(QStringLiteral("txtLeng"), QStringLiteral("1"), 2160, 240, 975, 285);
    Label2 = label("Label2", QT_TR_NOOP("Angle (degrees)"), 720);
    txtAngle = AddTextBox(QStringLiteral("txtAngle"), QStringLiteral("60"), 2160, 720, 975, 285);
    Label3 = label("Label3", QT_TR_NOOP("Thickness (points)"), 1200);
    txtThick = AddTextBox(QStringLiteral("txtThick"), QStringLiteral("2"), 2160, 1200, 975, 285);
    cmdExit = AddButton(QStringLiteral("cmdExit"), tr("E&xit"), 2880, 2400, 1335, 615);
    cmdPrintIt = AddButton(QStringLiteral("cmdPrintIt"), tr("Print It"), 360, 1800, 1575, 735);
    SetButtonFace(cmdPrintIt, RGB(0, 255, 0));
    SetFont(cmdPrintIt, QStringLiteral("Arial"), 12, true);
    // Exit comes before Print It, so Tab from the thickness reaches Exit first.
    TabOrder({txtLeng, txtAngle, txtThick, cmdExit, cmdPrintIt});
    NameField(Label1, txtLeng);
    NameField(Label2, txtAngle);
    NameField(Label3, txtThick);

    OnClick(cmdPrintIt, [this] { cmdPrintIt_Click(); });
    OnClick(cmdExit, [this] { cmdExit_Click(); });
    // Above the client area, which keeps its designed size.
    AddPageMenu({{"PrintIt", tr("Triangle Grid"), [this] { cmdPrintIt_Click(); }}});
}

void frmTriangle::cmdPrintIt_Click() {
    PrintTriangleGrid(Printer(), txtLeng->text(), txtAngle->text(), txtThick->text());
}

void frmTriangle::cmdExit_Click() { Hide(); }

// The close box leaves this window as its Exit does, then lets it unload.
bool frmTriangle::Form_QueryUnload() {
    // Goes through the Exit handler so that anything added there also happens on closing.
    cmdExit_Click();
    // False lets the close go ahead; it does not report a failure.
    return false;
}

} // namespace gp
