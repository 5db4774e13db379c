// A page drawn on a painter, and made a PDF document.
#include "ui/printing/printer.h"

#include "pages/core/paint_ops.h"
#include "pages/core/runtime_error.h"
#include "pages/core/segment_merge.h"
#include "ui/printing/pdf_page.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace gp {

namespace {

// Two cells of a run sent as one outline about a corner both have; second
// is -1 for a cell that goes alone.
struct Pair {
    int first, second;
    int cornerFirst, cornerSecond;  // the shared corner's place in each
};

// Pairs each cell with a later one of the run that has exactly the same
// corner at one of its odd places (the second or fourth of a quadrilateral):
// in a chequer these lead along one diagonal, so that the pairs come out
// alike. Cells with no such partner go alone. In the run's order.
std::vector<Pair> PairCells(const std::vector<QPolygon>& cells) {
    auto key = [](QPoint p) { return (std::uint64_t(std::uint32_t(p.x())) << 32) | std::uint32_t(p.y()); };
    struct Corner {
        std::uint64_t at;
        int cell, place;
    };
    std::vector<Corner> corners;
    for (size_t c = 0; c < cells.size(); ++c)
        for (int i = 0; i < cells[c].size(); ++i) corners.push_back({key(cells[c][i]), int(c), i});
    std::sort(corners.begin(), corners.end(),
              [](const Corner& x, const Corner& y) { return x.at != y.at ? x.at < y.at : x.cell < y.cell; });
    std::vector<bool> used(cells.size(), false);
    std::vector<Pair> pairs;
    pairs.reserve(cells.size() / 2 + 1);
    for (size_t c = 0; c < cells.size(); ++c) {
        if (used[c]) continue;
        used[c] = true;
        Pair pair{int(c), -1, 0, 0};
        for (int i = 1; i < cells[c].size() && pair.second < 0; i += 2) {
            const std::uint64_t at = key(cells[c][i]);
            auto it = std::lower_bound(corners.begin(), corners.end(), at,
                                       [](const Corner& x, std::uint64_t v) { return x.at < v; });
            for (; it != corners.end() && it->at == at; ++it)
                if (!used[it->cell]) {
                    pair = Pair{int(c), it->cell, i, it->place};
                    used[it->cell] = true;
                    break;
                }
        }
        pairs.push_back(pair);
    }
    return pairs;
}

} // namespace

void SystemPrinter::paintPage(const Content& page, QPainter& painter, double k, QRectF clipTwips, int thinnest,
                              QSizeF scale) {
    // What leaves the printable area is cut off there, as a printer would.
    painter.setClipRect(QRectF(clipTwips.topLeft() * k, clipTwips.size() * k));
    // Scaled about the area's top-left corner, where the page starts.
    if (scale != QSizeF(1, 1)) painter.scale(scale.width(), scale.height());
    const QTransform base = painter.worldTransform();
    size_t text = 0, outline = 0, point = 0;
    bool outlineStyleSet = false;
    Color outlineColor = 0;
    std::uint16_t outlineWidth = 0;
    for (size_t at = 0; at < page.ops.size(); ++at) {
        const Op& op = page.ops[at];
        const QPointF a(op.ax, op.ay), b(op.bx, op.by);
        const std::uint16_t width = std::max<std::uint16_t>(op.width, thinnest);
        const PenState pen{width, op.style};
        switch (op.kind) {
        case kSegment: {
            // A run of one colour, its distinct strokes when merged.
            std::vector<Stroke> strokes;
            for (; at < page.ops.size() && page.ops[at].kind == kSegment && page.ops[at].color == op.color; ++at) {
                const Op& s = page.ops[at];
                strokes.push_back(Stroke{{s.ax, s.ay}, {s.bx, s.by}, {std::max<int>(s.width, thinnest), s.style}});
            }
            --at;
            PaintStrokes(painter, k, op.color, strokes);
            break;
        }
        case kDot: PaintDot(painter, k, a, op.color, pen); break;
        case kText: {
            const TextOp& t = page.texts[text++];
            PaintText(painter, k, a, t.text, op.color, t.fontName, t.fontSize);
            break;
        }
        case kOutline: {
            // The run of outlines of this colour and width, corners on whole dots.
            size_t last = at;
            while (last + 1 < page.ops.size() && page.ops[last + 1].kind == kOutline && page.ops[last + 1].color == op.color &&
                   page.ops[last + 1].width == op.width)
                ++last;
            std::vector<QPolygon> cells;
            cells.reserve(last - at + 1);
            for (size_t c = at; c <= last; ++c) {
                const std::uint32_t n = page.outlineSizes[outline++];
                QPolygon poly;
                poly.reserve(n);
                double area = 0;
                for (std::uint32_t i = 0; i < n; ++i) {
                    const QPointF d = page.outlinePoints[point + i] * k;
                    const QPoint dot(int(std::lround(d.x())), int(std::lround(d.y())));
                    if (poly.isEmpty() || poly.back() != dot) poly << dot;
                    const QPointF p = page.outlinePoints[point + i], q = page.outlinePoints[point + (i + 1) % n];
                    area += p.x() * q.y() - q.x() * p.y();
                }
                point += n;
                if (poly.size() > 1 && poly.back() == poly.front()) poly.removeLast();
                // Each outline turned the same way, so that overlaps stay filled.
                // Turned about its first corner, which stays first.
                if (area < 0) std::reverse(poly.begin() + 1, poly.end());
                cells.push_back(std::move(poly));
            }
            const std::vector<Pair> pairs = PairCells(cells);
            if (!outlineStyleSet || outlineColor != op.color || outlineWidth != op.width) {
                painter.setPen(MakePen(op.color, PenState{width, 0}, k));
                painter.setBrush(ToQColor(op.color));
                outlineStyleSet = true;
                outlineColor = op.color;
                outlineWidth = op.width;
            }
            // Each pair is one outline drawn about the corner its cells share:
            // round the first cell back to that corner, then round the second.
            // The offsets are short and repeat from pair to pair, which is
            // most of what makes the job small; its fill and its stroke with
            // round joins are those of the two cells apart.
            for (const Pair& pair : pairs) {
                const QPoint origin = cells[pair.first][pair.cornerFirst];
                QPainterPath path;
                path.setFillRule(Qt::WindingFill);
                path.moveTo(0, 0);
                auto round = [&](const QPolygon& cell, int from) {
                    for (int i = 1; i < cell.size(); ++i) path.lineTo(cell[(from + i) % cell.size()] - origin);
                };
                // The later cell first: measured smaller.
                if (pair.second >= 0) {
                    round(cells[pair.second], pair.cornerSecond);
                    path.lineTo(0, 0);
                }
                round(cells[pair.first], pair.cornerFirst);
                path.closeSubpath();
                painter.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) * base);
                painter.drawPath(path);
            }
            at = last;
            if (at + 1 >= page.ops.size() || page.ops[at + 1].kind != kOutline) {
                if (base.isIdentity()) painter.resetTransform();
                else painter.setWorldTransform(base);
                painter.setBrush(Qt::NoBrush);
                outlineStyleSet = false;
            }
            break;
        }
        }
    }
}

QByteArray SystemPrinter::renderPage(bool calibrated) {
    const QRectF area = pageLayout_.paintRect(QPageLayout::Point);
    const QSizeF twips = area.size() * 20.0;
    const double k = setup_->resolution / 1440.0;
    const QSizeF scale = calibrated ? pageScale(setup_->calibration, pageLayout_) : QSizeF(1, 1);
    QByteArray pdf = RenderPdfPage(pageLayout_, setup_->resolution, JobTitle(), [&](QPainter& painter) {
        paintPage(page_, painter, k, QRectF(QPointF(0, 0), twips), 0, scale);
    });
    if (pdf.isEmpty()) throw RuntimeError(QCoreApplication::translate("gp::Printer", "The page could not be started."));
    return pdf;
}

void SystemPrinter::PaintHeld(const HeldPage& page, QPainter& painter, int dpi, double thinnest) const {
    const QRectF area = page.layout_.paintRect(QPageLayout::Point);
    painter.save();
    paintPage(page.content_, painter, dpi / 1440.0, QRectF(0, 0, area.width() * 20.0, area.height() * 20.0),
              int(std::ceil(thinnest)));
    painter.restore();
}

} // namespace gp
