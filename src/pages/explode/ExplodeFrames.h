#pragma once
#include "pages/core/canvas.h"

#include <QString>
#include <array>
#include <vector>

namespace gp {

// A polygon in graph units, points 1..count; index 0 is not part of it.
using ExplodePoints = std::array<Single, 201>;

// How each frame moves the polygon.
enum class ExplodeKind {
    Scalar,     // scaled about the origin by step x step size + start
    Up,         // lifted by step x step size + start
    Right,      // moved right by step x step size + start
    Multiplier  // multiplied by the matrix once more every frame
};

struct ExplodeMatrix {
    Single m11 = 0, m12 = 0, m21 = 0, m22 = 0;
};

// One frame: the segments to draw, in window twips, and the texts of the
// point fields 1.. (at most 11) for the points as drawn.
struct ExplodeFrame {
    struct Segment {
        Single x1, y1, x2, y2;
    };
    std::vector<Segment> segments;
    std::vector<QString> xTexts, yTexts;
};

// Graph units to window twips: the origin where the axes cross, at
// (6000, 5400), 240 twips a unit, y upwards.
Single MapX(double x);
Single MapY(double y);

// The step size from Start to End in `steps` steps; with no steps there is
// nowhere to go, so the shape stays at its start rather than the picture
// failing on a division by zero.
Single ExplodeStepSize(Single start, Single end, double steps);

// The frame at `step`, in window twips. Multiplier changes the points
// themselves. Raises "Overflow" for an Up step the 16-bit lift
// cannot reach.
ExplodeFrame PlotFrame(ExplodeKind kind, ExplodePoints& x, ExplodePoints& y, Integer count, Single start,
                       Single stepSize, const ExplodeMatrix& m, Integer step);

// The frame's shape; the axes are the window's own.
void DrawFrame(Canvas& c, const ExplodeFrame& frame);

// Erases the picture and writes the step number above the graph.
void BeginFrame(Canvas& c, Integer step);

// The text a point field shows for the value v: the value cut down to
// tenths.
QString PointText(double v);

} // namespace gp
