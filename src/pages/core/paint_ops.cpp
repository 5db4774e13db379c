/*
 * Draws lines, dots and text through a QPainter, scaling positions by k. Lines and dots share
 * MakePen, which uses widths unscaled.
 */
#include "pages/core/paint_ops.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace gp {

namespace {
constexpr double kTwipsPerMm = 1440.0 / 25.4;
constexpr double kDash = 2.0, kGap = 1.0;  // millimetres
} // namespace

QPen MakePen(Color c, PenState pen, double k) {
    QPen p(ToQColor(c));
    p.setWidthF(pen.width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    if (pen.style != 1) return p;
    // Qt reads a dash pattern in pen widths; turn millimetres into those.
    const double unit = kTwipsPerMm * k / std::max(1, pen.width);
    // At k = 1 and width 2 a millimetre is about 28.3 pen widths, so the dash is 56.7.
    p.setDashPattern({kDash * unit, kGap * unit});
    // Round caps would reach half a width into the gaps.
    p.setCapStyle(Qt::FlatCap);
    return p;
}

void PaintSegment(QPainter& p, double k, QPointF a, QPointF b, Color c, PenState pen) {
    p.setPen(MakePen(c, pen, k));
    p.drawLine(QLineF(a * k, b * k));
}

void PaintDot(QPainter& p, double k, QPointF at, Color c, PenState pen) {
    // Style 0 keeps the cap round under a dashed pen.
    p.setPen(MakePen(c, PenState{pen.width, 0}, k));
    p.drawPoint(at * k);
}

void PaintText(QPainter& p, double k, QPointF topLeft, const QString& s, Color c,
               const QString& fontName, double fontSize) {
    QFont f(fontName);
    f.setPointSizeF(fontSize);
    p.setFont(f);
    p.setPen(ToQColor(c));
    // drawText takes the baseline, so the top is lowered by the ascent of the font just set.
    const double ascent = p.fontMetrics().ascent();
    p.drawText(QPointF(topLeft.x() * k, topLeft.y() * k + ascent), s);
}

} // namespace gp
