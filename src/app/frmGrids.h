#pragma once
#include "platform/form.h"

class QAction;
class QPushButton;

namespace gp {

// The main menu: one button per activity and an exit button.
class frmGrids : public Form {
public:
    frmGrids();

    QPushButton *cmdSquares, *cmdTriangle, *cmdHexagon, *cmdParabola, *cmdRhomb, *cmdHalfCube,
        *cmdDodecaRombus, *cmdGreatDodeca, *cmdSquares2, *cmdStickCurves, *cmdString2, *cmdAnimate,
        *Command1, *cmdExit;
    // The menu bar's one entry: shows the program's version.
    QAction* mnuAbout;

    void cmdExit_Click();
    void mnuAbout_Click();

protected:
    void closeEvent(QCloseEvent*) override;
};

} // namespace gp
