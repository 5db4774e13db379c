#pragma once

namespace gp {

// Twips per logical pixel of the screen: 1440 / logical dpi (15 at 96 dpi).
double TwipsPerPixel();
int TwipsToPixels(double twips);

} // namespace gp
