#pragma once
#include "pages/grids/ParabolaGraph.h"
#include "ui/forms/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace gp {

// Prints the parabola y = a x^2 on axes marked in inches.
class frmParabola : public Form {
    Q_DECLARE_TR_FUNCTIONS(frmParabola)

public:
    frmParabola();

    QLabel *Label1, *lblThick;
    QLineEdit *txtWid, *txtThick;
    QPushButton *cmdGraph, *cmdExit;

    void cmdGraph_Click();
    void cmdExit_Click();
};

} // namespace gp
