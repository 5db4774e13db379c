#pragma once
#include "platform/form.h"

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

// The page itself, on any canvas: rows of isosceles triangles of base L
// twips and height h twips, drawn with lines of the given width.
void PrintTriangleGrid(Canvas& page, const QString& length, const QString& angle, const QString& thickness);

} // namespace gp
