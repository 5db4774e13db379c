/*
 * Converts twips to pixels by the primary screen's logical dpi, or 96 without one.
 */
#include "pages/core/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace gp {

double TwipsPerPixel() {
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInch() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

// Halves round away from zero: at 96 dpi, -22.5 twips give -2.
int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }

} // namespace gp
