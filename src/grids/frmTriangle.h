#pragma once
#include "platform/form.h"
#include "TriangleGrid.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace gp {

// Prints one page of triangle grid paper.
class frmTriangle : public Form {
public:
    frmTriangle();

    QLabel *Label1, *Label2, *Label3;
    QLineEdit *txtLeng, *txtAngle, *txtThick;
    QPushButton *cmdExit, *cmdPrintIt;

    void cmdPrintIt_Click();
    void cmdExit_Click();
    bool Form_QueryUnload() override;
};

} // namespace gp
