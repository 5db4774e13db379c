#include "pages/nets/HalfCubeNet.h"

#include <cmath>

namespace gp {

void DrawHalfCubeNet(Canvas& c, Integer L, double h, Integer L2, Integer x, Integer y) {
    // Cut: the closed outline, every side a step from the last.
    c.SetDrawStyle(0);
    c.Line(kStartGiven | kStep, x, y, CSng(-h), L2);
    const double steps[][2] = {{h, L2},  {-h, L2}, {h, L2},   {L2, h},  {L2, -h},  {L2, h},  {L2, -h},
                               {h, -L2}, {-h, -L2}, {-L, 0},  {0, -L},  {-L2, -h}, {-L2, h}};
    for (const auto& s : steps) c.Line(kStep, 0, 0, CSng(s[0]), CSng(s[1]));
    // Fold: the squares' outer edges and the two edges between them.
    c.SetDrawStyle(1);
    c.Line(kStartGiven | kStep, x, y, L, 0);
    c.Line(kStartGiven | kStep, x, y, 0, 2 * L);
    c.Line(kStep, 0, 0, 2 * L, 0);
    c.Line(kStep, 0, 0, 0, -L);
    c.Line(kStartGiven | kStep, x, y + L, L, 0);
    c.Line(kStep, 0, 0, 0, L);
    c.SetDrawStyle(0);
}

// Each net sits 2.707 L right of and L/2 below its left neighbour, so its
// left triangles wrap round the neighbour's right one.
void HalfCubePreview(Canvas& c, Integer L) {
    const double h = Int(L * std::sqrt(2.0) / 2);
    const Integer W = CInt(c.ScaleWidth());
    const Integer H = CInt(c.ScaleHeight());
    const Integer L2 = FloorI(L / 2.0);
    Integer y = FloorI(h);
    do {
        Integer x = CInt(3000 + h);
        Integer count = 0;
        do {
            DrawHalfCubeNet(c, L, h, L2, x, y);
            x = FloorI(L * 2.707 + x);
            y = L2 + y;
            count = count + 1;
        } while (W - L * 2.71 >= x);
        y = FloorI(L * 3.414 + y - (count * L) / 2.0);
    } while (H - L * 2.71 >= y);
}

void HalfCubePage(Canvas& c, Integer L) {
    const Integer W = CInt(c.ScaleWidth());
    const Integer H = CInt(c.ScaleHeight());
    const Integer h = FloorI(L * std::sqrt(2.0) / 2);
    const Integer L2 = FloorI(L / 2.0);
    Integer y = h;
    while (H - L * 2.71 >= y) {
        Integer x = h;
        Integer count = 0;
        while (W - L * 2.71 >= x) {
            DrawHalfCubeNet(c, L, h, L2, x, y);
            x = FloorI(L * 2.707 + x);
            y = L2 + y;
            count = count + 1;
        }
        y = FloorI(L * 3.414 + y - (count * L) / 2.0);
    }
}

} // namespace gp
