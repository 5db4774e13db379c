#pragma once
#include "pages/grids/HexagonGrids.h"
#include "ui/forms/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace gp {

// Prints pages of regular hexagons: a honeycomb, a target of concentric
// hexagons, and hexagons inscribed on a shared top edge.
class frmHexagon : public Form {
    Q_DECLARE_TR_FUNCTIONS(frmHexagon)

public:
    frmHexagon();

    QLabel *lblSide, *lblThick, *lblscale;
    QLineEdit *txtLeng, *txtThick, *txtScale;
    QPushButton *cmdPrintIt, *cmdExit, *cmdHexInscribed, *cmdTarget;

    void cmdPrintIt_Click();
    void cmdTarget_Click();
    void cmdHexInscribed_Click();
    void cmdExit_Click();
};

} // namespace gp
