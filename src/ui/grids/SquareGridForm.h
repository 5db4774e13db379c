#pragma once
#include "ui/forms/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace gp {

// What the two square grid windows share: the width, height and thickness
// fields, "Print It", "Exit" and the puzzle sheet button. Only the window's
// size, the exit button's place and the page differ.
class SquareGridForm : public Form {
    Q_DECLARE_TR_FUNCTIONS(SquareGridForm)

public:
    QLabel *Label1, *Label2, *lblThick;
    QLineEdit *txtWidth, *txtHigh, *txtThick;
    QPushButton *cmdPrintIt, *cmdExit, *cmdStart;

    virtual void cmdPrintIt_Click() = 0;
    void cmdExit_Click();
    void cmdStart_Click();

protected:
    // `page` names what Print It prints, in the Page menu.
    SquareGridForm(int clientWidth, int clientHeight, int exitLeft, int exitTop, const QString& page);
};

} // namespace gp
