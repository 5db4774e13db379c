#pragma once
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace gp {

// Prints the parabola y = a x^2 on axes marked in inches.
class frmParabola : public Form {
public:
    frmParabola();

    QLabel *Label1, *lblThick;
    QLineEdit *txtWid, *txtThick;
    QPushButton *cmdGraph, *cmdExit;

    void cmdGraph_Click();
    void cmdExit_Click();
};

// The page on any canvas. Gives back the thickness text the window shows
// afterwards: "2" in place of a thinner one.
QString PrintParabola(Canvas& page, const QString& coefficient, const QString& thickness);

} // namespace gp
