#pragma once
#include "pages/stringart/StickCurves.h"
#include "ui/forms/form.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gp {

// String-art stick curves between two arms at a typed angle, on the window
// and on paper.
class frmStickCurves : public Form {
    Q_DECLARE_TR_FUNCTIONS(frmStickCurves)

public:
    frmStickCurves();

    QLabel *lblAngle, *lblTics;
    QLineEdit *txtAngle, *txtTics;
    QPushButton *cmdDrawIt, *cmdExit, *cmdAnimate, *cmdPrintIt;
    QCheckBox* chkDouble;
    QGroupBox* frmColor;
    QRadioButton *optRandColor, *optSame, *optNoColor;
    QAction* mnuStitchCard;

    // VertexX, VertexY, AngleRad, TicInches.
    StickVars vars;

    void cmdDrawIt_Click();
    void cmdPrintIt_Click();
    void cmdAnimate_Click();
    // "Print a Stitch Card": the figure Draw It shows, at true size, with its
    // holes numbered for stitching.
    void mnuStitchCard_Click();
    void cmdExit_Click();
    void txtAngle_LostFocus();
    void lblAngle_MouseDown(int button, int shift, Single x, Single y);

    // The inputs as the controls hold them now.
    StickInputs Inputs() const;
};

} // namespace gp
