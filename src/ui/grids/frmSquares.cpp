/*
 * Adds a multiplication table choice to the shared square grid window and passes it on with the
 * field texts.
 */
#include "ui/grids/frmSquares.h"

#include "ui/forms/looks.h"
#include "ui/printing/printer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace gp {

frmSquares::frmSquares() : SquareGridForm(6615, 4485, 2640, 2040, tr("Squares")) {
    chkMult = AddCheckBox(QStringLiteral("chkMult"), tr("Multiplication table"), 840, 2760, 2295, 375);
    SetBackground(chkMult, RGB(0, 192, 0));
    SetFont(chkMult, QStringLiteral("Times New Roman"), 9.75, true);
    // The base class made its controls first; this puts the check box between two of them.
    TabOrder({txtThick, chkMult, cmdStart});
}

void frmSquares::cmdPrintIt_Click() {
    PrintSquareGrid(Printer(), txtWidth->text(), txtHigh->text(), txtThick->text(), chkMult->isChecked());
}

} // namespace gp
