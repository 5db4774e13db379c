#pragma once
#include "pages/core/canvas.h"

namespace gp {

// A sheet of identical fourteen-sided puzzle pieces, 3.5 by 3 inches each,
// in rows and columns a tenth of an inch apart. Both square-grid windows
// print it from their "Puzzle Shape Thing" button.
void PrintPuzzleSheet(Canvas& page);

} // namespace gp
