/*
 * Declares a window whose three text fields feed one triangle grid page.
 */
#pragma once
#include "pages/grids/TriangleGrid.h"
#include "ui/forms/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace gp {

// Prints one page of triangle grid paper.
class frmTriangle : public Form {
    Q_DECLARE_TR_FUNCTIONS(frmTriangle)

public:
    frmTriangle();

    QLabel *Label1, *Label2, *Label3;
    QLineEdit *txtLeng, *txtAngle, *txtThick;
    QPushButton *cmdExit, *cmdPrintIt;

    void cmdPrintIt_Click();
    void cmdExit_Click();
    // Hides the window first, then returns false so that the unload continues.
    bool Form_QueryUnload() override;
};

} // namespace gp
