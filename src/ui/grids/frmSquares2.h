#pragma once
#include "pages/grids/SquareGrids.h"
#include "ui/grids/SquareGridForm.h"

namespace gp {

// Prints a page of whole grid cells centred on the page, and the
// puzzle-piece sheet.
class frmSquares2 : public SquareGridForm {
    Q_DECLARE_TR_FUNCTIONS(frmSquares2)

public:
    frmSquares2();

    void cmdPrintIt_Click() override;
};

} // namespace gp
