#pragma once
#include "TemplatePage.h"

namespace gp {

inline constexpr NetKind kRhombiCubeNet{
    .jobName = "Rhombi-cube template",
    .linesPerNet = 19,
    .redrawLimit = 4,
    .redrawInclusive = true,
};

// One net from its left corner P = (x, y). Leaves DrawStyle at 1.
void DrawRhombiCubeNet(Canvas& c, Integer L, Integer x, Integer y);
void RhombiCubePreview(Canvas& c, Integer L);
void RhombiCubePage(Canvas& c, Integer L);

} // namespace gp
