/*
 * Paints one segment, dot or piece of text with a QPainter, multiplying positions by k to reach
 * device units. Pen widths and font sizes are not multiplied by k. Each function sets the pen it
 * needs, so the result does not depend on the pen left by an earlier call.
 */
#include "paint_ops.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace gp {

static QPen makePen(Color c, PenState pen) {
    QPen p(ToQColor(c));
    p.setWidthF(pen.width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    switch (pen.style) {
    case 1: p.setStyle(Qt::DashLine); break;
    case 2: p.setStyle(Qt::DotLine); break;
    case 3: p.setStyle(Qt::DashDotLine); break;
    case 4: p.setStyle(Qt::DashDotDotLine); break;
    case 5: p.setStyle(Qt::NoPen); break;
    default: p.setStyle(Qt::SolidLine); break;
    }
    // Round caps would lengthen the dashes at both ends and close the gaps of a wide line.
    if (pen.style >= 1 && pen.style <= 4) p.setCapStyle(Qt::FlatCap);
    return p;
}

void PaintSegment(QPainter& p, double k, QPointF a, QPointF b, Color c, PenState pen) {
    p.setPen(makePen(c, pen));
    p.drawLine(QLineF(a * k, b * k));
}

void PaintDot(QPainter& p, double k, QPointF at, Color c, PenState pen) {
    // A dot is drawn solid whatever the line style, as style 5 would make it vanish.
    QPen q = makePen(c, PenState{pen.width, 0});
    p.setPen(q);
    p.drawPoint(at * k);
}

void PaintText(QPainter& p, double k, QPointF topLeft, const QString& s, Color c,
               const QString& fontName, double fontSize) {
    QFont f(fontName);
    f.setPointSizeF(fontSize);
    p.setFont(f);
    p.setPen(ToQColor(c));
    // drawText places the baseline, so the ascent is added to bring the top of the text to
    // topLeft.
    const double ascent = p.fontMetrics().ascent();
    p.drawText(QPointF(topLeft.x() * k, topLeft.y() * k + ascent), s);
}

} // namespace gp
