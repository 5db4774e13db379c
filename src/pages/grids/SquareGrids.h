#pragma once
#include "pages/core/canvas.h"

#include <QString>

namespace gp {

// The grid page on any canvas: cells of the typed inches, lines of the typed
// width, the top band left open. As a table the page is landscape, titled,
// and each cell holds the product of its column and row numbers.
void PrintSquareGrid(Canvas& page, const QString& width, const QString& height, const QString& thickness,
                     bool table);

// The centred page on any canvas: as many whole cells as fit, the leftover split
// between the sides (the odd twip to the right and bottom).
void PrintCenteredSquares(Canvas& page, const QString& width, const QString& height, const QString& thickness);

} // namespace gp
