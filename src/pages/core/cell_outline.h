#pragma once
#include <QLineF>
#include <QPointF>
#include <vector>

namespace gp {

// The outline of a run of hatch lines that overlap into one solid area, in
// the lines' own units: the lines' first ends, then their second ends back;
// for lines that all lie along one straight line, its two furthest ends.
// maxStep is how far across one line may lie from the previous one (which it
// must overlap along its length), and tolerance how far the outline may
// leave the lines' ends when it drops points on a straight edge. Empty when
// the run is not such a run: lines too far apart, folding back, or an
// outline that would cross itself.
std::vector<QPointF> CellOutline(const std::vector<QLineF>& lines, double maxStep, double tolerance);

} // namespace gp
