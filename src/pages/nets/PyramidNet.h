#pragma once
#include "pages/nets/TemplatePage.h"

#include <array>

namespace gp {

// Sheets of nets of the square pyramid that is one sixth of a cube.
inline constexpr NetKind kPyramidNet{
    .jobName = QT_TRANSLATE_NOOP("Messages", "One-sixth cube pyramid template"),
    .linesPerNet = 13,
    .redrawLimit = 5,
    .redrawInclusive = false,
};

// The net's eight corner points relative to its position, X(k) and Y(k) at
// index k = 1..8 (index 0 unused).
struct PyramidPoints {
    std::array<Integer, 9> X{}, Y{};
};
PyramidPoints PyramidCorners(Integer L);
// One net with the top-left corner of its square at (x, y).
void DrawPyramidNet(Canvas& c, const PyramidPoints& p, Integer x, Integer y);
void PyramidPreview(Canvas& c, Integer L);
void PyramidPage(Canvas& c, Integer L);

} // namespace gp
