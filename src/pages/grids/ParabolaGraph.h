#pragma once
#include "pages/core/canvas.h"

#include <QString>

namespace gp {

// The page on any canvas. Gives back the thickness text the window shows
// afterwards: "2" in place of a thinner one.
QString PrintParabola(Canvas& page, const QString& coefficient, const QString& thickness);

} // namespace gp
