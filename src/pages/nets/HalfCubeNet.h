#pragma once
#include "pages/nets/TemplatePage.h"

namespace gp {

// Sheets of nets that fold into half a cube: three squares round one corner
// and six triangles reaching to the cube's centre.
inline constexpr NetKind kHalfCubeNet{
    .jobName = QT_TRANSLATE_NOOP("Messages", "Half cube template"),
    .linesPerNet = 20,
    .redrawLimit = 4,
    .redrawInclusive = false,
};

// One net with the top-left corner of its upper square at (x, y); h is the
// triangles' height and L2 half a side.
void DrawHalfCubeNet(Canvas& c, Integer L, double h, Integer L2, Integer x, Integer y);
// The nets tiled over the window from x = 3000, or over the page.
void HalfCubePreview(Canvas& c, Integer L);
void HalfCubePage(Canvas& c, Integer L);

} // namespace gp
