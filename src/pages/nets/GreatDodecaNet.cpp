/*
 * Draws sheets of one flat net, made of five arms set round a pentagon and repeated across and
 * down the canvas. The side length is first turned into floored whole-twip constants, and the
 * edges, arm starts and net spacing are all sums of these. Preview and page share one tiling
 * routine and differ only in the left margin.
 */
#include "pages/nets/GreatDodecaNet.h"

#include <cmath>

namespace gp {

namespace {

// Arm 0, edge by edge: dashed or not, long (L) or short (a), and the
// direction in steps of 36 degrees counter-clockwise.
struct Edge {
    bool dashed, longSide;
    int dir;
};
// One unbroken pen path, so the order matters. Five arms of these 13 edges make the 65 lines given
// as linesPerNet; the two must change together.
const Edge kArm[13] = {
    {false, true, 2},  {false, false, -2}, {true, false, -4}, {false, true, 0},  {false, true, 3},
    {true, false, -3}, {true, false, -1},  {false, true, 3},  {false, false, -1}, {true, false, -3},
    {false, true, 1},  {true, false, 5},   {true, false, 3},
};

struct Step {
    Integer dx, dy;
};
// The step of an edge: every component is one of the floored constants.
Step EdgeStep(const StarSizes& s, bool longSide, int dir) {
    const Integer len = longSide ? s.L : s.a;
    const Integer c36 = longSide ? s.Lc36 : s.ac36, c72 = longSide ? s.Lc72 : s.ac72;
    const Integer s36 = longSide ? s.Ls36 : s.as36, s72 = longSide ? s.Ls72 : s.as72;
    // % keeps the sign in C++, so negative directions need the second step: -12 gives -2, then 8.
    // Upward steps are negative because y grows downward.
    switch (((dir % 10) + 10) % 10) {
    case 0: return {len, 0};
    case 1: return {c36, -s36};
    case 2: return {c72, -s72};
    case 3: return {-c72, -s72};
    case 4: return {-c36, -s36};
    case 5: return {-len, 0};
    case 6: return {-c36, s36};
    case 7: return {-c72, s72};
    case 8: return {c72, s72};
    default: return {c36, s36};
    }
}

void Tile(Canvas& c, Integer L, Integer left) {
    const StarSizes s = StarSizesFor(L);
    const Integer W = CInt(c.ScaleWidth());
    const Integer H = CInt(c.ScaleHeight());
    // Puts the start of arm 1 at height 0 in the first row.
    Integer y = 2 * s.as72 + s.Ls72;
    // Both loops test after drawing, so even an oversized side draws one net for the fit check to
    // measure.
    do {
        Integer x = left;
        do {
            DrawGreatDodecaNet(c, s, x, y);
            x = x + 2 * s.L + 6 * s.a + 2 * s.Lc72 + 4 * s.ac72 - 2 * s.Lc36 - 4 * s.ac36;
        } while (x <= W - 4 * s.a - s.L);
        y = y + 2 * s.Ls72 + s.as36 + 2 * s.as72;
    } while (y <= H - s.as72 - 2 * s.as36);
}
} // namespace

StarSizes StarSizesFor(Integer L) {
    const double th = 3.141592653 / 5;
    const double th2 = th + th;
    StarSizes s;
    s.L = L;
    // Floored before its components are taken: L = 1440 gives a = 889, and ac36 = 719 comes from
    // 889.
    s.a = FloorI(L / (std::cos(th2) + std::cos(th2) + 1));
    s.Lc36 = FloorI(L * std::cos(th));
    s.Lc72 = FloorI(L * std::cos(th2));
    s.Ls36 = FloorI(L * std::sin(th));
    s.Ls72 = FloorI(L * std::sin(th2));
    s.ac36 = FloorI(s.a * std::cos(th));
    s.ac72 = FloorI(s.a * std::cos(th2));
    s.as36 = FloorI(s.a * std::sin(th));
    s.as72 = FloorI(s.a * std::sin(th2));
    return s;
}

// The starts are corners of a pentagon of side L + 2a, each taken from (x, y), so rounding in one
// arm never shifts the next.
StarPoint StarArmStart(const StarSizes& s, int k, Integer x, Integer y) {
    switch (k) {
    case 0: return {x, y};
    case 1: return {x + s.Lc72 + 2 * s.ac72, y - s.Ls72 - 2 * s.as72};
    case 2: return {x + s.L + 2 * s.a + s.Lc72 + 2 * s.ac72, y - s.Ls72 - 2 * s.as72};
    case 3: return {x + s.L + 2 * s.a + 2 * s.Lc72 + 4 * s.ac72, y};
    default: return {x + s.L + 2 * s.a - s.Lc36 + 2 * s.Lc72 - 2 * s.ac36 + 4 * s.ac72, y + s.Ls36 + 2 * s.as36};
    }
}

// Each arm is arm 0 turned 72 degrees clockwise per arm.
void DrawGreatDodecaNet(Canvas& c, const StarSizes& s, Integer x, Integer y) {
    c.SetDrawStyle(0);
    for (int k = 0; k < 5; ++k) {
        const StarPoint start = StarArmStart(s, k, x, y);
        for (int i = 0; i < 13; ++i) {
            const Edge& e = kArm[i];
            c.SetDrawStyle(e.dashed ? 1 : 0);
            const Step st = EdgeStep(s, e.longSide, e.dir - 2 * k);
            if (i == 0) {
                c.Line(kStartGiven | kStep, start.x, start.y, st.dx, st.dy);
            } else if (k == 0 && i == 2) {
                // Closes the first triangle on the net's own corner exactly.
                c.Line(kNoFlags, 0, 0, x, y);
            } else {
                c.Line(kStep, 0, 0, st.dx, st.dy);
            }
        }
    }
    // The last edge of an arm is dashed, so the pen must be set back to solid.
    c.SetDrawStyle(0);
}

void GreatDodecaPreview(Canvas& c, Integer L) { Tile(c, L, 3000); }
void GreatDodecaPage(Canvas& c, Integer L) { Tile(c, L, 0); }

} // namespace gp
