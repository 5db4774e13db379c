/*
 * Prints centred squares from the shared fields; the base class builds the controls and handles
 * the puzzle sheet.
 */
#include "ui/grids/frmSquares2.h"

#include "ui/printing/printer.h"

#include <QLineEdit>

namespace gp {

frmSquares2::frmSquares2() : SquareGridForm(10620, 7605, 1920, 1920, tr("Centered Squares")) {}

void frmSquares2::cmdPrintIt_Click() {
    PrintCenteredSquares(Printer(), txtWidth->text(), txtHigh->text(), txtThick->text());
}

} // namespace gp
