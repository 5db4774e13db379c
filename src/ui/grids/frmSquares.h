#pragma once
#include "pages/grids/SquareGrids.h"
#include "ui/grids/SquareGridForm.h"

class QCheckBox;

namespace gp {

// Prints a page of square grid paper, optionally as a multiplication table,
// and the puzzle-piece sheet.
class frmSquares : public SquareGridForm {
    Q_DECLARE_TR_FUNCTIONS(frmSquares)

public:
    frmSquares();

    QCheckBox* chkMult;

    void cmdPrintIt_Click() override;
};

} // namespace gp
