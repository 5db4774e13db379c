#include "pages/nets/PyramidNet.h"

#include <cmath>
#include <cstdlib>

namespace gp {

PyramidPoints PyramidCorners(Integer L) {
    const double pi = 3.141592653;
    const double a1 = RhombAngles().a1;
    const double a3 = pi - a1 * 2.5;
    const double a4 = 9.424777959 / 2 - a1 * 3.5;
    const double half = L / 2.0;
    const double apexY = half * std::sqrt(2.0) + L;
    PyramidPoints p;
    auto& X = p.X;
    auto& Y = p.Y;
    X[2] = 0, Y[2] = 0;
    X[3] = L, Y[3] = 0;
    X[4] = L, Y[4] = L;
    X[1] = 0, Y[1] = L;
    X[5] = CInt(half), Y[5] = CInt(apexY);
    X[6] = CInt(half * std::sqrt(3.0) * std::cos(a4) + half);
    Y[6] = CInt(apexY + half * std::sqrt(3.0) * std::sin(a4));
    X[7] = CInt(half - half * std::sqrt(3.0) * std::sin(a3));
    Y[7] = CInt(apexY + half * std::sqrt(3.0) * std::cos(a3));
    X[8] = CInt(-L * std::cos(a1));
    Y[8] = CInt(L * std::sin(a1) + L);
    return p;
}

void DrawPyramidNet(Canvas& c, const PyramidPoints& p, Integer x, Integer y) {
    auto px = [&](int k) { return x + p.X[k]; };
    auto py = [&](int k) { return y + p.Y[k]; };
    auto line = [&](int a, int b) { c.Line(kStartGiven, px(a), py(a), px(b), py(b)); };
    // Cut: the outline P1 .. P8, starting down the square's left side.
    c.SetDrawStyle(0);
    c.Line(kStartGiven, x, y, px(1), py(1));
    for (int k = 1; k <= 7; ++k) line(k, k + 1);
    line(8, 1);
    // Fold: the square's bottom edge and the edges between the triangles.
    c.SetDrawStyle(1);
    line(1, 4);
    line(5, 1);
    line(5, 8);
    line(5, 7);
    c.SetDrawStyle(0);
}

void PyramidPreview(Canvas& c, Integer L) {
    const PyramidPoints p = PyramidCorners(L);
    const Integer W = CInt(c.ScaleWidth());
    const Integer H = CInt(c.ScaleHeight());
    const Integer xs = Integer(std::abs(p.X[8].value())) + 3000;
    Integer y = p.Y[2] + 100;
    // A row may start while its lowest point is up to 400 twips past the
    // bottom: the window shows a little more than whole rows.
    while (y <= H - p.Y[7] + 400) {
        Integer x = xs;
        while (x <= W - p.X[3]) {
            DrawPyramidNet(c, p, x, y);
            x = p.X[6] + x - p.X[8];
        }
        y = p.Y[7] + y;
    }
}

void PyramidPage(Canvas& c, Integer L) {
    const PyramidPoints p = PyramidCorners(L);
    const Integer W = CInt(c.ScaleWidth());
    const Integer H = CInt(c.ScaleHeight());
    const Integer xs = Integer(std::abs(p.X[8].value()));
    Integer y = p.Y[2] + 300;
    while (y <= H - p.Y[7]) {
        Integer x = xs;
        while (x <= W - p.X[3]) {
            DrawPyramidNet(c, p, x, y);
            x = p.X[6] + x - p.X[8];
        }
        y = p.Y[7] + y;
    }
}

} // namespace gp
