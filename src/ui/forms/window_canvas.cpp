#include "ui/forms/window_canvas.h"

#include "pages/core/twips.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace gp {

namespace {
// Canvases whose painter is open, to be ended when the handler returns.
std::vector<const WindowCanvas*>& openCanvases() {
    static std::vector<const WindowCanvas*> list;
    return list;
}

// Lines held for one drawLines call: enough to spread the painter's cost
// per call thinly, few enough to stay in the cache.
constexpr size_t kBatch = 1024;
} // namespace

WindowCanvas::WindowCanvas(QWidget* surface, int widthTwips, int heightTwips, Color background)
    : surface_(surface), w_(widthTwips), h_(heightTwips), back_(background), k_(1.0 / TwipsPerPixel()) {}

void WindowCanvas::makeImage() const {
    if (!image_.isNull()) return;
    if (!packed_.isEmpty()) {
        // Unpacked straight into the buffer the image then uses.
        auto* bytes = new QByteArray(qUncompress(packed_));
        const qsizetype line = qsizetype(packedSize_.width()) * 4;
        if (bytes->size() == line * packedSize_.height()) {
            image_ = QImage(reinterpret_cast<uchar*>(bytes->data()), packedSize_.width(), packedSize_.height(), line,
                            QImage::Format_RGB32, [](void* b) { delete static_cast<QByteArray*>(b); }, bytes);
            image_.setDevicePixelRatio(packedRatio_);
            packed_ = QByteArray();
            return;
        }
        delete bytes;  // not unpacked (out of memory): the picture starts afresh
        packed_ = QByteArray();
    }
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    const QSize px(TwipsToPixels(w_), TwipsToPixels(h_));
    image_ = QImage(px * dpr, QImage::Format_RGB32);
    image_.setDevicePixelRatio(dpr);
    image_.fill(ToQColor(back_));
}

WindowCanvas::~WindowCanvas() { endPainting(); }

// A hidden window's picture is mostly its background: packed it is a small
// part of its size, and a window the user left costs little until shown.
void WindowCanvas::pack() const {
    endPainting();
    // An image shared with a copy would not be freed.
    if (image_.isNull() || !image_.isDetached()) return;
    QByteArray bytes = qCompress(image_.constBits(), image_.sizeInBytes(), 1);
    if (bytes.isEmpty()) return;
    bytes.squeeze();
    packed_ = std::move(bytes);
    packedSize_ = image_.size();
    packedRatio_ = image_.devicePixelRatio();
    image_ = QImage();
}

void WindowCanvas::SetHidden(bool hidden) {
    hidden_ = hidden;
    if (hidden) pack();
}

void WindowCanvas::EndAllPainting() {
    // endPainting takes each canvas off the list.
    while (!openCanvases().empty()) {
        const WindowCanvas* c = openCanvases().back();
        c->endPainting();
        if (c->hidden_) c->pack();  // drawn on while its window was hidden
    }
}

QPainter& WindowCanvas::painter() {
    if (!painter_) {
        makeImage();
        painter_ = std::make_unique<QPainter>(&image_);
        penSet_ = false;
        lineClip_ = false;
        openCanvases().push_back(this);
        // One repaint for everything drawn until the painter ends.
        surface_->update();
    }
    return *painter_;
}

void WindowCanvas::flushLines() const {
    if (batch_.empty()) return;
    painter_->drawLines(batch_.data(), int(batch_.size()));
    batch_.clear();
}

void WindowCanvas::endPainting() const {
    if (!painter_) return;
    flushLines();
    painter_.reset();
    penSet_ = false;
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

void WindowCanvas::DrawSegment(QPointF a, QPointF b, Color c) {
    QPainter& p = painter();
    // Clipped to the image itself, Qt writes a thin line's dots straight
    // into it rather than through its general span filler: the same dots,
    // several times as fast. (Without a clip of its own the painter clips
    // through that filler.)
    if (!lineClip_) {
        p.setClipRect(QRectF(QPointF(0, 0), image_.deviceIndependentSize()));
        lineClip_ = true;
    }
    const int width = DrawWidth(), style = DrawStyle();
    if (!penSet_ || c != penColor_ || width != penState_.width || style != penState_.style) {
        flushLines();
        p.setPen(MakePen(c, PenState{width, style}, k_));
        penSet_ = true;
        penColor_ = c;
        penState_ = PenState{width, style};
        // A thin solid pen draws each line of a batch exactly as it draws
        // the line alone; wide and dashed pens go one line at a time.
        batching_ = width <= 1 && style == 0;
    }
    const QLineF line(a * k_, b * k_);
    if (!batching_) {
        p.drawLine(line);
        return;
    }
    batch_.push_back(line);
    if (batch_.size() == kBatch) flushLines();
}

void WindowCanvas::DrawDot(QPointF at, Color c) {
    QPainter& p = painter();
    flushLines();
    PaintDot(p, k_, at, c, PenState{DrawWidth(), 0});
    penSet_ = false;
}

void WindowCanvas::DrawText(QPointF topLeft, const QString& s) {
    QPainter& p = painter();
    flushLines();
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintText(p, k_, topLeft, s, ForeColor(), FontName(), FontSize());
    penSet_ = false;
}

void WindowCanvas::DoCls() {
    batch_.clear();  // erased before it was ever drawn
    endPainting();
    if (!packed_.isEmpty()) {
        packed_ = QByteArray();  // all of it erased: a fresh image when next drawn
        surface_->update();
        return;
    }
    if (image_.isNull()) return;  // nothing drawn yet
    image_.fill(ToQColor(back_));
    surface_->update();
}

} // namespace gp
