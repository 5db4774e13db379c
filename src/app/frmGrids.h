#pragma once
#include "platform/form.h"

class QAction;
class QMenu;
class QPushButton;

namespace gp {

// The main menu: one button per activity and an exit button.
class frmGrids : public Form {
public:
    frmGrids();

    QPushButton *cmdSquares, *cmdTriangle, *cmdHexagon, *cmdParabola, *cmdRhomb, *cmdHalfCube,
        *cmdDodecaRombus, *cmdGreatDodeca, *cmdSquares2, *cmdStickCurves, *cmdString2, *cmdAnimate,
        *Command1, *cmdExit;
    // The menu bar: "Printer" (the printer and copies chosen, and the ruler
    // page that checks the printer prints at true size), and "About", which
    // shows the version and where pages print.
    QMenu* mnuPrinter;
    QAction *mnuChoosePrinter, *mnuRulerPage, *mnuAbout;

    void cmdExit_Click();
    void mnuChoosePrinter_Click();
    void mnuRulerPage_Click();
    void mnuAbout_Click();

protected:
    void closeEvent(QCloseEvent*) override;

private:
    // Where pages print: "letter, 3 copies".
    QString whereTo() const;
};

} // namespace gp
