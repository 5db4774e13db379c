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

// The page on any canvas. A thickness below 2 is written back as "2" into
// the field, which the window shows.
void PrintParabola(Canvas& page, const QString& coefficient, QLineEdit* thickness);

} // namespace gp
