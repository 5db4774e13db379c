#pragma once
#include "SquareGridForm.h"
#include "SquareGrids.h"

class QCheckBox;

namespace gp {

// Prints a page of square grid paper, optionally as a multiplication table,
// and the puzzle-piece sheet.
class frmSquares : public SquareGridForm {
public:
    frmSquares();

    QCheckBox* chkMult;

    void cmdPrintIt_Click() override;
};

} // namespace gp
