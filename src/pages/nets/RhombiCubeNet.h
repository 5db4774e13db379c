#pragma once
#include "pages/nets/TemplatePage.h"

namespace gp {

// Sheets of nets of the rhombi-cube: a cube whose six faces are slid into
// rhombi of 70.53 and 109.47 degrees.
inline constexpr NetKind kRhombiCubeNet{
    .jobName = QT_TRANSLATE_NOOP("Messages", "Rhombi-cube template"),
    .linesPerNet = 19,
    .redrawLimit = 4,
    .redrawInclusive = true,
};

// One net from its left corner P = (x, y). Leaves DrawStyle at 1.
void DrawRhombiCubeNet(Canvas& c, Integer L, Integer x, Integer y);
void RhombiCubePreview(Canvas& c, Integer L);
void RhombiCubePage(Canvas& c, Integer L);

} // namespace gp
