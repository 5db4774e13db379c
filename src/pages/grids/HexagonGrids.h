#pragma once
#include "pages/core/canvas.h"

#include <QString>

namespace gp {

// The texts the window shows in its length and scale fields after a page.
struct HexagonFields {
    QString length, scale;
};

// The three pages on any canvas. The target and the inscribed fan give back
// what the fields show afterwards: the scale put to "0.99", the length cut
// to the side actually used, else the texts as given.
void PrintHoneycomb(Canvas& page, const QString& length, const QString& thickness);
HexagonFields PrintTarget(Canvas& page, const QString& length, const QString& thickness, const QString& scale);
QString PrintInscribed(Canvas& page, const QString& length, const QString& thickness, const QString& scale);

} // namespace gp
