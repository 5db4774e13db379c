#pragma once
#include "platform/form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gp {

// Prints a page of square grid paper, optionally as a multiplication table,
// and the puzzle-piece sheet.
class frmSquares : public Form {
public:
    frmSquares();

    QLabel *Label1, *Label2, *lblThick;
    QLineEdit *txtWidth, *txtHigh, *txtThick;
    QPushButton *cmdPrintIt, *cmdExit, *cmdStart;
    QCheckBox* chkMult;

    void cmdPrintIt_Click();
    void cmdExit_Click();
    void cmdStart_Click();
};

// The grid page on any canvas: cells of the typed inches, lines of the typed
// width, the top band left open. As a table the page is landscape, titled,
// and each cell holds the product of its column and row numbers.
void PrintSquareGrid(Canvas& page, const QString& width, const QString& height, const QString& thickness,
                     bool table);

} // namespace gp
