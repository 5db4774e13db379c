#pragma once
#include "platform/canvas.h"

#include <QString>

namespace gp {

// The page on any canvas: as many whole cells as fit, the leftover split
// between the sides (the odd twip to the right and bottom).
void PrintCenteredSquares(Canvas& page, const QString& width, const QString& height, const QString& thickness);

} // namespace gp
