#pragma once
#include <QImage>

namespace support {

// Every dot of one grey rendering (one byte a dot) has its like, within
// two levels, within one dot in the other; and the first has more than
// minInk dots that are not white.
void ExpectAlikeWithinADot(const QImage& a, const QImage& b, long minInk);

} // namespace support
