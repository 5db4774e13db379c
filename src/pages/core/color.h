#pragma once
#include <QColor>
#include <cstdint>

namespace gp {

// A 24-bit colour laid out as red + 256 green + 65536 blue.
using Color = std::uint32_t;

Color RGB(int r, int g, int b);
QColor ToQColor(Color c);

} // namespace gp
