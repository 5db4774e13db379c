#include "pages/nets/RhombiDodecNet.h"

#include <cmath>

namespace gp {

namespace {

// Nets of a row stand 2 L cos a2 + L apart so their side rhombi interlock;
// rows stand one column height apart. margin is where the first net's
// leftmost point goes.
void Tile(Canvas& c, Integer L, Integer margin) {
    const RhombusAngles an = RhombAngles();
    const Integer W = CInt(c.ScaleWidth());
    const Integer H = CInt(c.ScaleHeight());
    Integer y = 0;
    while (H - (6 * L) * std::sin(an.a1) >= y) {
        double xf = L * std::cos(an.a1) + L * std::cos(an.a2) + margin;
        for (;;) {
            const Integer x = CInt(xf);
            if (!(W - L - L * std::cos(an.a2) >= x)) break;
            DrawRhombiDodecNet(c, L, x, y);
            xf = (2 * L) * std::cos(an.a2) + (x + L);
        }
        y = CInt((6 * L) * std::sin(an.a1) + y);
    }
}
} // namespace

void DrawRhombiDodecNet(Canvas& c, Integer L, Integer x, Integer y) {
    const RhombusAngles an = RhombAngles();
    const double e = L;
    const double px = L * std::cos(an.a1), py = L * std::sin(an.a1);  // p; q is (-px, py)
    const double vx = L * std::cos(an.a2), vy = L * std::sin(an.a2);  // v; w is (-vx, vy)
    auto step = [&](double sx, double sy) { c.Line(kStep, 0, 0, CSng(sx), CSng(sy)); };

    // Cut: down the right side, rhombus by rhombus, back up the left.
    c.SetDrawStyle(0);
    c.Line(kStartGiven | kStep, x, y, L, 0);
    for (int i = 0; i < 3; ++i) {
        step(vx, vy);
        step(-px, py);
        step(-vx, -vy);
        step(px, py);
    }
    step(-e, 0);
    for (int i = 0; i < 3; ++i) {
        step(-vx, vy);
        step(-px, -py);
        step(vx, -vy);
        step(px, -py);
    }
    step(e, 0);
    // Fold: the zig-zag of the central column, from the top right corner.
    c.SetDrawStyle(1);
    for (int i = 0; i < 3; ++i) {
        step(-px, py);
        step(-e, 0);
        step(px, py);
        if (i < 2) step(e, 0);
    }
    c.SetDrawStyle(0);
}

void RhombiDodecPreview(Canvas& c, Integer L) { Tile(c, L, 3000); }
void RhombiDodecPage(Canvas& c, Integer L) { Tile(c, L, 0); }

} // namespace gp
