/*
 * Turns drawing calls made relative to a current point into absolute ones and hands them to the
 * Draw and Do hooks of the concrete canvas. Line, PSet and Print work out their position from cx_
 * and cy_, call the hook and only then move the point, so a hook that throws leaves it where it
 * was. The setters check the range before storing, so a refused value leaves the old one in force.
 */
#include "canvas.h"

#include "runtime_error.h"

namespace gp {

// Red goes in the low byte and blue in the third: RGB(300, -5, 16) is clamped to 255, 0, 16 and
// gives 0x1000FF.
Color RGB(int r, int g, int b) {
    auto clamp = [](int v) { return static_cast<Color>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return clamp(r) | (clamp(g) << 8) | (clamp(b) << 16);
}

QColor ToQColor(Color c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }

void Canvas::SetDrawWidth(int w) {
    if (w < 1 || w > 32767) throw RuntimeError(QStringLiteral("Invalid property value: a line width must be from 1 to 32767"));
    drawWidth_ = w;
}

void Canvas::SetDrawStyle(int s) {
    if (s < 0 || s > 6) throw RuntimeError(QStringLiteral("Invalid property value: a line style must be from 0 to 6"));
    drawStyle_ = s;
}

void Canvas::SetOrientation(int o) {
    if (o != 1 && o != 2) throw RuntimeError(QStringLiteral("Invalid property value: the orientation must be 1 or 2"));
    orientation_ = o;
}

void Canvas::Line(int flags, Single x1, Single y1, Single x2, Single y2, Color color) {
    const Single sx = (flags & kStartGiven) ? x1 : cx_;
    const Single sy = (flags & kStartGiven) ? y1 : cy_;
    // A step counts from the segment's own start: from (100, 50) a step of (20, 10) ends at (120,
    // 60).
    const Single ex = (flags & kStep) ? sx + x2 : x2;
    const Single ey = (flags & kStep) ? sy + y2 : y2;
    DrawSegment(QPointF(sx, sy), QPointF(ex, ey), (flags & kColorGiven) ? color : foreColor_);
    cx_ = ex;
    cy_ = ey;
}

void Canvas::PSet(int flags, Single x, Single y, Color color) {
    const Single px = (flags & kStep) ? cx_ + x : x;
    const Single py = (flags & kStep) ? cy_ + y : y;
    DrawDot(QPointF(px, py), (flags & kColorGiven) ? color : foreColor_);
    cx_ = px;
    cy_ = py;
}

void Canvas::Print(const QString& text) {
    // Empty text draws nothing but still moves down one line, so a space is measured for its
    // height.
    const Single h = TextHeight(text.isEmpty() ? QStringLiteral(" ") : text);
    if (!text.isEmpty()) DrawText(QPointF(cx_, cy_), text);
    cx_ = 0;
    cy_ = cy_ + h;
}

void Canvas::Cls() {
    DoCls();
    cx_ = 0;
    cy_ = 0;
}

// Each page starts solid: a page must not come out dashed because of the
// one printed before it.
void Canvas::EndDoc() {
    DoEndDoc();
    jobTitle_ = DefaultJobTitle();
    drawStyle_ = 0;
    cx_ = 0;
    cy_ = 0;
}

void Canvas::Abort() {
    DoAbort();
    jobTitle_ = DefaultJobTitle();
    drawStyle_ = 0;
    cx_ = 0;
    cy_ = 0;
}

} // namespace gp
