#pragma once
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace gp {

// Prints pages of regular hexagons: a honeycomb, a target of concentric
// hexagons, and hexagons inscribed on a shared top edge.
class frmHexagon : public Form {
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

// The three pages on any canvas. The target and the inscribed fan may
// rewrite the fields they are given (the scale to "0.99", the length to the
// side actually used), as the window shows them.
void PrintHoneycomb(Canvas& page, const QString& length, const QString& thickness);
void PrintTarget(Canvas& page, QLineEdit* length, const QString& thickness, QLineEdit* scale);
void PrintInscribed(Canvas& page, QLineEdit* length, const QString& thickness, const QLineEdit* scale);

} // namespace gp
