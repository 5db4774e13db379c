/*
 * Packs colours with red in the lowest byte and unpacks them; RGB(300, -5, 1) is clamped to 65791.
 */
#include "pages/core/color.h"

namespace gp {

Color RGB(int r, int g, int b) {
    auto clamp = [](int v) { return static_cast<Color>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return clamp(r) | (clamp(g) << 8) | (clamp(b) << 16);
}

QColor ToQColor(Color c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }

} // namespace gp
