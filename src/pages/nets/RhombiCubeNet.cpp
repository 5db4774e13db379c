#include "pages/nets/RhombiCubeNet.h"

#include <cmath>

namespace gp {

namespace {

// The nets of a row stand 4 L apart; rows two rhombus heights apart fit
// into each other.
void Tile(Canvas& c, Integer L, Integer left) {
    const RhombusAngles an = RhombAngles();
    const Integer dy = FloorI(L * std::sin(an.a1));
    const Integer W = CInt(c.ScaleWidth());
    const Integer H = CInt(c.ScaleHeight());
    Integer y = CInt(L * 1.3);
    while (y <= H - L) {
        Integer x = left;
        while (x <= W - 4 * L) {
            DrawRhombiCubeNet(c, L, x, y);
            x = x + 4 * L;
        }
        y = y + 2 * dy;
    }
}
} // namespace

void DrawRhombiCubeNet(Canvas& c, Integer L, Integer x, Integer y) {
    const RhombusAngles an = RhombAngles();
    const Integer L2 = 2 * L;
    const double ex = L;
    const double ux = L * std::cos(an.a1), uy = -L * std::sin(an.a1);
    const double dx = L * std::cos(an.a1), dyv = L * std::sin(an.a1);
    const double vx = L * std::cos(an.a2), vy = -L * std::sin(an.a2);
    const double v2x = L2 * std::cos(an.a2), v2y = -L2 * std::sin(an.a2);
    auto step = [&](double sx, double sy) { c.Line(kStep, 0, 0, CSng(sx), CSng(sy)); };

    // Cut: the closed outline; the strip's long sides as single lines.
    c.SetDrawStyle(0);
    c.Line(kStartGiven | kStep, x, y, CSng(ux), CSng(uy));
    step(ex, 0);
    step(-ux, -uy);
    step(v2x, v2y);
    step(ex, 0);
    step(dx, dyv);
    step(-ux, -uy);
    step(-ex, 0);
    step(ux, uy);
    step(-v2x, -v2y);
    step(-ex, 0);
    step(-dx, -dyv);
    // Then on from P through the folds, going over the strip's middle
    // solid again on the way.
    c.SetDrawStyle(1);
    step(ex, 0);
    step(dx, dyv);
    c.SetDrawStyle(0);
    step(vx, vy);
    c.SetDrawStyle(1);
    step(-dx, -dyv);
    c.SetDrawStyle(0);
    step(vx, vy);
    c.SetDrawStyle(1);
    step(dx, dyv);
    step(ex, 0);
}

void RhombiCubePreview(Canvas& c, Integer L) { Tile(c, L, 3000); }
void RhombiCubePage(Canvas& c, Integer L) { Tile(c, L, 0); }

} // namespace gp
