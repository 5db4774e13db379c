#pragma once
#include "pages/core/canvas.h"

#include <QRectF>

namespace gp {

// Where the ruler page puts its two squares, in twips on the page.
struct RulerSquares {
    QRectF inches5, centimetres10;
};

// A page to check that the printer prints at true size: an inch and a
// centimetre ruler, a 5 in and a 10 cm square, and lines telling the teacher
// to measure them. The printer's pen, font and orientation are left as they
// were found: the check page must not change the pages printed after it.
// A printable area too small for the squares is refused with a message.
void PrintRulerPage(Canvas& page);
RulerSquares RulerPageSquares();

} // namespace gp
