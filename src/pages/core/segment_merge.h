#pragma once
#include "pages/core/paint_ops.h"

#include <QPointF>
#include <vector>

namespace gp {

// A straight stroke of a page in twips, with its pen.
struct Stroke {
    QPointF a, b;
    PenState pen;
};

// The strokes of one colour reduced to what covers the same paper: repeats
// dropped, and solid strokes of one width that lie along one straight line
// and touch or overlap joined into one. A dashed stroke starts its pattern
// afresh at its first end, so it is kept apart, only its exact repeats
// dropped. The order of the strokes is not kept: they are all one colour,
// so the order cannot show. Grouped by pen, one group after another.
std::vector<Stroke> MergeStrokes(const std::vector<Stroke>& strokes);

// Paints strokes of one colour, k device units per twip: merged, one pen
// after another; or each stroke as drawn while merging is off.
void PaintStrokes(QPainter& p, double k, Color c, const std::vector<Stroke>& strokes);

// Whether the printer merges a page's strokes before painting it (it does
// unless told otherwise, which is for comparing the two on paper).
void SetStrokeMerging(bool on);

} // namespace gp
