/*
 * Turns each drawing hook into a record appended to one list, so a test can read back what was
 * drawn. Every hook starts from the same snapshot of pen, font and orientation, then adds its own
 * coordinates, colour or text. Text is measured against an off-screen image, so measuring needs no
 * printer.
 */
#include "pages/core/recording_canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

namespace gp {

RecordingCanvas::RecordingCanvas(Single width, Single height) : w_(width), h_(height) {}

// Worked out at each call, so a new orientation counts at once: under 2 the default 11520 by 15120
// reads as 15120 by 11520.
Single RecordingCanvas::ScaleWidth() { return Orientation() == 2 ? h_ : w_; }
Single RecordingCanvas::ScaleHeight() { return Orientation() == 2 ? w_ : h_; }

// Text is measured as the printer would, at 1440 dots per inch, so a test
// sees the same kind of numbers as a real page.
static QFontMetricsF metricsFor(const QString& name, double size) {
    // Built once and kept, as only its resolution matters. Qt wants dots per metre: 1440 / 0.0254
    // rounds to 56693. One dot is then one twip, so the metrics need no conversion.
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(qRound(1440 / 0.0254));
        img.setDotsPerMeterY(qRound(1440 / 0.0254));
        return img;
    }();
    QFont f(name);
    f.setPointSizeF(size);
    return QFontMetricsF(f, &device);
}

Single RecordingCanvas::TextWidth(const QString& s) {
    return CSng(metricsFor(FontName(), FontSize()).horizontalAdvance(s));
}

// The height of one line in the current font; the string plays no part.
Single RecordingCanvas::TextHeight(const QString&) {
    return CSng(metricsFor(FontName(), FontSize()).height());
}

// Copies the state as it is now, so later pen or font changes leave earlier records alone.
RecordingCanvas::Call RecordingCanvas::make(Kind k) const {
    Call c;
    c.kind = k;
    c.width = DrawWidth();
    c.style = DrawStyle();
    c.fontName = FontName();
    c.fontSize = FontSize();
    c.orientation = Orientation();
    return c;
}

void RecordingCanvas::DrawSegment(QPointF a, QPointF b, Color color) {
    Call c = make(Kind::Line);
    c.x1 = CSng(a.x()); c.y1 = CSng(a.y()); c.x2 = CSng(b.x()); c.y2 = CSng(b.y());
    c.color = color;
    calls_.push_back(c);
}

void RecordingCanvas::DrawDot(QPointF p, Color color) {
    Call c = make(Kind::Dot);
    c.x1 = CSng(p.x()); c.y1 = CSng(p.y());
    c.color = color;
    calls_.push_back(c);
}

void RecordingCanvas::DrawText(QPointF p, const QString& s) {
    Call c = make(Kind::Text);
    c.x1 = CSng(p.x()); c.y1 = CSng(p.y());
    c.text = s;
    // This hook is handed no colour, so the current one is read here.
    c.color = ForeColor();
    calls_.push_back(c);
}

void RecordingCanvas::DoCls() { calls_.push_back(make(Kind::Cls)); }
void RecordingCanvas::DoEndDoc() {
    Call c = make(Kind::EndDoc);
    c.text = JobTitle();
    calls_.push_back(c);
}
void RecordingCanvas::DoAbort() { calls_.push_back(make(Kind::Abort)); }

std::vector<RecordingCanvas::Call> RecordingCanvas::of(Kind k) const {
    std::vector<Call> out;
    for (const auto& c : calls_) if (c.kind == k) out.push_back(c);
    return out;
}

int RecordingCanvas::count(Kind k) const {
    int n = 0;
    for (const auto& c : calls_) n += c.kind == k;
    return n;
}

} // namespace gp
