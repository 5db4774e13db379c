#include "window_canvas.h"

#include "paint_ops.h"
#include "twips.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace gp {

namespace {
// Canvases whose painter is open, to be ended when the handler returns.
std::vector<const WindowCanvas*>& openCanvases() {
    static std::vector<const WindowCanvas*> list;
    return list;
}
} // namespace

WindowCanvas::WindowCanvas(QWidget* surface, int widthTwips, int heightTwips, Color background)
    : surface_(surface), w_(widthTwips), h_(heightTwips), back_(background), k_(1.0 / TwipsPerPixel()) {}

void WindowCanvas::makeImage() const {
    if (!image_.isNull()) return;
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    const QSize px(TwipsToPixels(w_), TwipsToPixels(h_));
    image_ = QImage(px * dpr, QImage::Format_RGB32);
    image_.setDevicePixelRatio(dpr);
    image_.fill(ToQColor(back_));
}

WindowCanvas::~WindowCanvas() {
    cell_.clear();
    endPainting();
}

void WindowCanvas::EndAllPainting() {
    // endPainting takes each canvas off the list.
    while (!openCanvases().empty()) openCanvases().back()->endPainting();
}

QPainter& WindowCanvas::painter() {
    if (!painter_) {
        makeImage();
        painter_ = std::make_unique<QPainter>(&image_);
        penSet_ = false;
        brushSet_ = false;
        lineClip_ = false;
        openCanvases().push_back(this);
        // One repaint for everything drawn until the painter ends.
        surface_->update();
    }
    return *painter_;
}

void WindowCanvas::endPainting() const {
    if (!cell_.empty()) {
        // A cell left open (a handler stopped inside it) still shows its lines.
        auto* self = const_cast<WindowCanvas*>(this);
        self->inCell_ = false;
        self->flushCell();
    }
    if (!painter_) return;
    painter_.reset();
    penSet_ = false;
    brushSet_ = false;
    auto& list = openCanvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const QImage& WindowCanvas::image() const {
    endPainting();
    makeImage();
    return image_;
}

static QFontMetricsF screenMetrics(const QString& name, double size) {
    QFont f(name);
    f.setPointSizeF(size);
    return QFontMetricsF(f);
}

Single WindowCanvas::TextWidth(const QString& s) {
    return CSng(screenMetrics(FontName(), FontSize()).horizontalAdvance(s) / k_);
}

Single WindowCanvas::TextHeight(const QString&) {
    return CSng(screenMetrics(FontName(), FontSize()).height() / k_);
}

void WindowCanvas::paintLine(const Segment& s) {
    QPainter& p = painter();
    // Clipped to the image itself, Qt writes a thin line's dots straight
    // into it rather than through its general span filler: the same dots,
    // several times as fast. (Without a clip of its own the painter
    // clips through that filler.)
    if (!lineClip_) {
        p.setClipRect(QRectF(QPointF(0, 0), image_.deviceIndependentSize()));
        lineClip_ = true;
    }
    if (penSet_ && !cellPen_ && s.color == penColor_ && s.pen.width == penState_.width && s.pen.style == penState_.style) {
        p.drawLine(QLineF(s.a * k_, s.b * k_));
        return;
    }
    PaintSegment(p, k_, s.a, s.b, s.color, s.pen);
    penSet_ = true;
    cellPen_ = false;
    penColor_ = s.color;
    penState_ = s.pen;
}

void WindowCanvas::DrawSegment(QPointF a, QPointF b, Color c) {
    if (!inCell_) {
        paintLine(Segment{a, b, c, PenState{DrawWidth(), DrawStyle()}});
        return;
    }
    // Filled in place: a cell holds thousands of these.
    Segment& s = cell_.emplace_back();
    s.a = a;
    s.b = b;
    s.color = c;
    s.pen.width = DrawWidth();
    s.pen.style = DrawStyle();
}

void WindowCanvas::DrawDot(QPointF at, Color c) {
    flushCell();
    PaintDot(painter(), k_, at, c, PenState{DrawWidth(), 0});
    penSet_ = false;
}

void WindowCanvas::DrawText(QPointF topLeft, const QString& s) {
    flushCell();
    QPainter& p = painter();
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintText(p, k_, topLeft, s, ForeColor(), FontName(), FontSize());
    penSet_ = false;
}

void WindowCanvas::DoCls() {
    cell_.clear();
    endPainting();
    if (image_.isNull()) return;  // nothing drawn yet
    image_.fill(ToQColor(back_));
    surface_->update();
}

void WindowCanvas::BeginCell() {
    flushCell();
    inCell_ = true;
}

void WindowCanvas::EndCell() {
    inCell_ = false;
    flushCell();
}

// Whether the held lines are one solid area: one colour and one solid pen,
// each line no further from the one before, at either end, than the pen is
// wide, so together they leave no gap.
bool WindowCanvas::cellIsSolid() const {
    if (cell_.size() < 2) return false;
    const Segment& first = cell_.front();
    if (first.pen.style != 0) return false;
    const double reach = first.pen.width / k_;  // the pen's width in twips
    const double reach2 = reach * reach;
    auto dist2 = [](QPointF p, QPointF q) { return QPointF::dotProduct(p - q, p - q); };
    for (size_t i = 1; i < cell_.size(); ++i) {
        const Segment& s = cell_[i];
        if (s.color != first.color || s.pen.width != first.pen.width || s.pen.style != 0) return false;
        if (dist2(s.a, cell_[i - 1].a) > reach2 || dist2(s.b, cell_[i - 1].b) > reach2) return false;
    }
    return true;
}

// The area the lines cover: down one end of the lines, back up the other,
// filled and outlined with the lines' own pen.
void WindowCanvas::paintCellArea() {
    QPolygonF& outline = outline_;
    outline.clear();
    // The ends of a cell's lines run along two strings: when every end lies
    // within a fraction of a pixel of the straight line from the first end
    // to the last, the four corners make the same outline.
    const double slack = 0.25 / k_;  // a quarter pixel, in twips
    // One pass over both ends; |cross| / len is compared as |cross| against
    // slack * len, with no division per line.
    auto straight = [&] {
        const QPointF pa = cell_.front().a, da = cell_.back().a - pa;
        const QPointF pb = cell_.front().b, db = cell_.back().b - pb;
        const double la = std::hypot(da.x(), da.y()) * slack, lb = std::hypot(db.x(), db.y()) * slack;
        const double s2 = slack * slack;
        auto off = [s2](QPointF v, QPointF d, double limit) {
            if (limit == 0) return QPointF::dotProduct(v, v) > s2;
            return std::abs(v.x() * d.y() - v.y() * d.x()) > limit;
        };
        for (size_t i = 1; i + 1 < cell_.size(); ++i)
            if (off(cell_[i].a - pa, da, la) || off(cell_[i].b - pb, db, lb)) return false;
        return true;
    };
    if (straight()) {
        outline << cell_.front().a * k_ << cell_.back().a * k_ << cell_.back().b * k_ << cell_.front().b * k_;
    } else {
        outline.reserve(2 * qsizetype(cell_.size()));
        auto add = [&](QPointF p) {
            const QPointF d = p * k_;
            if (outline.isEmpty() || outline.back() != d) outline.append(d);
        };
        for (const Segment& s : cell_) add(s.a);
        for (auto it = cell_.rbegin(); it != cell_.rend(); ++it) add(it->b);
    }
    QPainter& p = painter();
    // The lines' pen, with bevelled corners: cheaper to stroke than round
    // ones, and within a pixel of them at these widths.
    const Segment& first = cell_.front();
    if (!penSet_ || !cellPen_ || penColor_ != first.color || penState_.width != first.pen.width ||
        penState_.style != first.pen.style) {
        QPen pen = MakePen(first.color, first.pen, k_);
        pen.setJoinStyle(Qt::BevelJoin);
        p.setPen(pen);
        penSet_ = true;
        cellPen_ = true;
        penColor_ = first.color;
        penState_ = first.pen;
    }
    // Only areas use the brush, so it stays set from one cell to the next.
    if (!brushSet_ || brushColor_ != cell_.front().color) {
        p.setBrush(ToQColor(cell_.front().color));
        brushSet_ = true;
        brushColor_ = cell_.front().color;
    }
    p.drawPolygon(outline, Qt::WindingFill);
    ++cellsAsAreas_;
}

void WindowCanvas::flushCell() {
    if (cell_.empty()) return;
    if (cellIsSolid()) paintCellArea();
    else
        for (const Segment& s : cell_) paintLine(s);
    cell_.clear();
}

} // namespace gp
