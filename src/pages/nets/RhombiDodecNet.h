#pragma once
#include "pages/nets/TemplatePage.h"

namespace gp {

// Nets of the rhombic dodecahedron: a zig-zag column of six rhombi with
// three more hanging on each side.
inline constexpr NetKind kRhombiDodecNet{
    .jobName = QT_TRANSLATE_NOOP("Messages", "Rhombic dodecahedron template"),
    .linesPerNet = 38,
    .redrawLimit = 4,
    .redrawInclusive = false,
};

// One net from the left end (x, y) of its top edge.
void DrawRhombiDodecNet(Canvas& c, Integer L, Integer x, Integer y);
void RhombiDodecPreview(Canvas& c, Integer L);
void RhombiDodecPage(Canvas& c, Integer L);

} // namespace gp
