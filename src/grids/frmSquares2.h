#pragma once
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace gp {

// Prints a page of whole grid cells centred on the page, and the
// puzzle-piece sheet.
class frmSquares2 : public Form {
public:
    frmSquares2();

    QLabel *Label1, *Label2, *lblThick;
    QLineEdit *txtWidth, *txtHigh, *txtThick;
    QPushButton *cmdPrintIt, *cmdExit, *cmdStart;

    void cmdPrintIt_Click();
    void cmdExit_Click();
    void cmdStart_Click();
};

// The page on any canvas: as many whole cells as fit, the leftover split
// between the sides (the odd twip to the right and bottom).
void PrintCenteredSquares(Canvas& page, const QString& width, const QString& height, const QString& thickness);

} // namespace gp
