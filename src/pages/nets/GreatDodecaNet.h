#pragma once
#include "pages/nets/TemplatePage.h"

namespace gp {

// Nets of a great dodecahedron: five-armed stars of triangles with edges
// of two lengths, L and a = L / 1.618.
inline constexpr NetKind kGreatDodecaNet{
    .jobName = QT_TRANSLATE_NOOP("Messages", "Great dodecahedron template"),
    .linesPerNet = 65,
    .redrawLimit = 3,
    .redrawInclusive = true,
};

// The whole-twip constants of one side length.
struct StarSizes {
    Integer L, a, Lc36, Lc72, Ls36, Ls72, ac36, ac72, as36, as72;
};
StarSizes StarSizesFor(Integer L);
// The start point of arm k (0..4) of the net at (x, y).
struct StarPoint {
    Integer x, y;
};
StarPoint StarArmStart(const StarSizes& s, int k, Integer x, Integer y);
// One net whose left point is (x, y).
void DrawGreatDodecaNet(Canvas& c, const StarSizes& s, Integer x, Integer y);
void GreatDodecaPreview(Canvas& c, Integer L);
void GreatDodecaPage(Canvas& c, Integer L);

} // namespace gp
