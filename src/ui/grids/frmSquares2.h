#pragma once
#include "pages/grids/SquareGrids.h"
#include "ui/grids/SquareGridForm.h"

namespace gp {

// Prints a page of whole grid cells centred on the page, and the
// puzzle-piece sheet.
class frmSquares2 : public SquareGridForm {
public:
    frmSquares2();

    void cmdPrintIt_Click() override;
};

} // namespace gp
