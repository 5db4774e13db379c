/*
 * Builds the controls shared by the square grid windows and joins each action to a button and,
 * except for Exit, to a Page menu entry as well. Print It goes through a virtual call to the
 * derived window, which reads the text fields at that moment. The puzzle sheet reads no field, so
 * it is handled here for both windows.
 */
#include "ui/grids/SquareGridForm.h"

#include "pages/grids/PuzzleSheet.h"
#include "ui/forms/looks.h"
#include "ui/printing/printer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace gp {

// The handlers run only after construction, when the virtual call reaches the derived class; the
// print handler is pure virtual and must not be called from here. The puzzle button ends at 3720 +
// 495 = 4215, so a client height below that would cut it off.
SquareGridForm::SquareGridForm(int clientWidth, int clientHeight, int exitLeft, int exitTop, const QString& page)
    : Form(tr("Squares"), clientWidth, clientHeight, RGB(128, 255, 128)) {
    // The caption arrives untranslated and is translated here; callers wrap it in QT_TR_NOOP so
    // that the translation tools still find the literal.
    auto label = [this](const char* name, const char* caption, int top, Color back) {
        QLabel* l = AddLabel(QString::fromLatin1(name), tr(caption), 120, top, 1695, 255);
        SetBackground(l, back);
        SetFont(l, QStringLiteral("Arial"), 9.75, true);
        return l;
    };
    Label1 = label("Label1", QT_TR_NOOP("Width (inches)"), 240, RGB(255, 255, 128));
    txtWidth = AddTextBox(QStringLiteral("txtWidth"), QStringLiteral(".5"), 2040, 240, 735, 285);
    cmdPrintIt = AddButton(QStringLiteral("cmdPrintIt"), tr("Print It"), 360, 1920, 1335, 615);
    SetButtonFace(cmdPrintIt, RGB(0, 192, 0));
    SetFont(cmdPrintIt, QStringLiteral("Arial"), 14.25);
    cmdExit = AddButton(QStringLiteral("cmdExit"), tr("E&xit"), exitLeft, exitTop, 1335, 615);
    SetButtonFace(cmdExit, RGB(255, 255, 128));
    SetFont(cmdExit, QStringLiteral("Arial"), 9.75);
    Label2 = label("Label2", QT_TR_NOOP("Height (inches)"), 720, RGB(255, 255, 0));
    txtHigh = AddTextBox(QStringLiteral("txtHigh"), QStringLiteral(".5"), 2040, 720, 735, 285);
    lblThick = label("lblThick", QT_TR_NOOP("Line thick"), 1200, RGB(255, 255, 128));
    txtThick = AddTextBox(QStringLiteral("txtThick"), QStringLiteral("2"), 2040, 1200, 735, 285);
    cmdStart = AddButton(QStringLiteral("cmdStart"), tr("Puzzle Shape Thing"), 360, 3720, 1455, 495);
    WrapCaption(cmdStart);
    TabOrder({txtWidth, cmdPrintIt, cmdExit, txtHigh, txtThick, cmdStart});
    NameField(Label1, txtWidth);
    NameField(Label2, txtHigh);
    NameField(lblThick, txtThick);

    // The print handler is the window's own; the call is virtual.
    OnClick(cmdPrintIt, [this] { cmdPrintIt_Click(); });
    OnClick(cmdExit, [this] { cmdExit_Click(); });
    OnClick(cmdStart, [this] { cmdStart_Click(); });
    AddPageMenu({{"PrintIt", page, [this] { cmdPrintIt_Click(); }},
                 {"Start", tr("Puzzle Shapes"), [this] { cmdStart_Click(); }}});
}

// Leaves the fields as they are.
void SquareGridForm::cmdExit_Click() { Hide(); }

void SquareGridForm::cmdStart_Click() { PrintPuzzleSheet(Printer()); }

} // namespace gp
