#pragma once
#include "pages/core/color.h"

#include <QPen>
#include <QPointF>
#include <QString>

class QPainter;

namespace gp {

// Drawing primitives shared by the window and the printer. k converts twips
// to the device's units; widths are in device pixels (printer dots).
struct PenState {
    int width = 1;
    int style = 0;  // 0 solid, 1 dashed
};

// The one place a pen is built. Dash patterns are in physical lengths (a
// dash of 2 mm, a gap of 1 mm), so a fold line reads as dashed on paper at
// any resolution and on the screen alike.
QPen MakePen(Color c, PenState pen, double k);

void PaintSegment(QPainter& p, double k, QPointF a, QPointF b, Color c, PenState pen);
void PaintDot(QPainter& p, double k, QPointF at, Color c, PenState pen);
void PaintText(QPainter& p, double k, QPointF topLeft, const QString& s, Color c,
               const QString& fontName, double fontSize);

} // namespace gp
