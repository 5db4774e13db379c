#pragma once
#include "pages/core/canvas.h"

#include <QString>

namespace gp {

// The page itself, on any canvas: rows of isosceles triangles of base L
// twips and height h twips, drawn with lines of the given width.
void PrintTriangleGrid(Canvas& page, const QString& length, const QString& angle, const QString& thickness);

} // namespace gp
