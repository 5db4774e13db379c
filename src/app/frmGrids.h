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

    void cmdSquares_Click();
    void cmdTriangle_Click();
    void cmdHexagon_Click();
    void cmdParabola_Click();
    void cmdRhomb_Click();
    void cmdHalfCube_Click();
    void cmdDodecaRombus_Click();
    void cmdGreatDodeca_Click();
    void cmdSquares2_Click();
    void cmdStickCurves_Click();
    void cmdString2_Click();
    void cmdAnimate_Click();
    void Command1_Click();
    void cmdExit_Click();
    void mnuAbout_Click();

protected:
    void closeEvent(QCloseEvent*) override;
};

} // namespace gp
