#pragma once
// How the plain Qt peer draws a page's distinct lines, at 600 dpi.
#include "lines_file.h"

#include <QPainter>
#include <QPdfWriter>

namespace peers {

inline void DrawLines(QPainter& p, const std::vector<Line>& lines) {
    const double k = 600.0 / 1440;
    int width = -1, style = -1;
    std::uint32_t color = ~0u;
    for (const Line& l : lines) {
        if (l.width != width || l.style != style || l.color != color) {
            width = l.width, style = l.style, color = l.color;
            p.setPen(QPen(QColor(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff), width,
                          style == 1 ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
        if (l.style == 2) p.drawPoint(QPointF(l.x1 * k, l.y1 * k));
        else p.drawLine(QPointF(l.x1 * k, l.y1 * k), QPointF(l.x2 * k, l.y2 * k));
    }
}

// Letter paper with quarter-inch margins at 600 dpi, as the queue's.
inline void SetUpLetter(QPdfWriter& pdf) {
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    pdf.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
}

} // namespace peers
