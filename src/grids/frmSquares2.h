#pragma once
#include "SquareGridForm.h"


namespace gp {

// Prints a page of whole grid cells centred on the page, and the
// puzzle-piece sheet.
class frmSquares2 : public SquareGridForm {
public:
    frmSquares2();

    void cmdPrintIt_Click() override;
};

// The page on any canvas: as many whole cells as fit, the leftover split
// between the sides (the odd twip to the right and bottom).
void PrintCenteredSquares(Canvas& page, const QString& width, const QString& height, const QString& thickness);

} // namespace gp
