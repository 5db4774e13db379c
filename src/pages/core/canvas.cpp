/*
 * Resolves drawing calls, absolute or by offset, into absolute twip coordinates for the surface's
 * own primitives. Line, PSet and Print share one current point and move it only after the
 * primitive returns, so calls chain from where the last one ended. Ending or dropping a page
 * resets that point, the line style and the job title, while width, colour, font and orientation
 * carry over.
 */
#include "pages/core/canvas.h"

#include "pages/core/busy.h"
#include "pages/core/messages.h"
#include "pages/core/runtime_error.h"

namespace gp {

void Canvas::SetDrawWidth(int w) {
    // Throws before assigning, so a refused width leaves the old one in force.
    if (w < 1 || w > 32767) throw RuntimeError(Messages::tr("Invalid property value: a line width must be from 1 to 32767"));
    drawWidth_ = w;
}

void Canvas::SetDrawStyle(int s) {
    if (s != 0 && s != 1) throw RuntimeError(Messages::tr("Invalid property value: a line style must be 0 (solid) or 1 (dashed)"));
    drawStyle_ = s;
}

void Canvas::SetOrientation(int o) {
    if (o != 1 && o != 2) throw RuntimeError(Messages::tr("Invalid property value: the orientation must be 1 or 2"));
    orientation_ = o;
}

void Canvas::Line(LineFlags f, Single x1, Single y1, Single x2, Single y2, Color color) {
    const int flags = f.bits;
    const Single sx = (flags & kStartGiven.bits) ? x1 : cx_;
    const Single sy = (flags & kStartGiven.bits) ? y1 : cy_;
    // The offset counts from this line's own start: from (100, 200), a step of (1440, 0) ends at
    // (1540, 200).
    const Single ex = (flags & kStep.bits) ? sx + x2 : x2;
    const Single ey = (flags & kStep.bits) ? sy + y2 : y2;
    NoteWork();
    DrawSegment(QPointF(sx, sy), QPointF(ex, ey), (flags & kColorGiven.bits) ? color : foreColor_);
    cx_ = ex;
    cy_ = ey;
}

void Canvas::PSet(PointFlags f, Single x, Single y, Color color) {
    const int flags = f.bits;
    const Single px = (flags & kStep.bits) ? cx_ + x : x;
    const Single py = (flags & kStep.bits) ? cy_ + y : y;
    NoteWork();
    DrawDot(QPointF(px, py), (flags & kColorGiven.bits) ? color : foreColor_);
    cx_ = px;
    cy_ = py;
}

void Canvas::Print(const QString& text) {
    // Empty text is measured as a space, so it still moves down one line.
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
    ShowBusy();
    DoEndDoc();
    // Reset only after DoEndDoc, which can still read the page's title.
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

Canvas::Settings Canvas::CurrentSettings() const {
    // Positional: the order must match the fields of Settings.
    return Settings{drawWidth_, drawStyle_, foreColor_, fontName_, fontSize_, orientation_, cx_, cy_};
}

void Canvas::Restore(const Settings& s) {
    // Assigns directly, without the setters' range checks.
    drawWidth_ = s.drawWidth;
    drawStyle_ = s.drawStyle;
    foreColor_ = s.foreColor;
    fontName_ = s.fontName;
    fontSize_ = s.fontSize;
    orientation_ = s.orientation;
    cx_ = s.x;
    cy_ = s.y;
}

} // namespace gp
