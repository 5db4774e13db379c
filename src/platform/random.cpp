#include "random.h"

#include <QTime>
#include <cstdint>
#include <cstring>

namespace gp {

namespace {
// A 24-bit linear congruential generator: small, fast and repeatable for a
// given seed, which is all the drawings need.
std::uint32_t state = 0x50000;
}

Single Rnd() {
    state = (state * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<Single>(state) / 16777216.0f;
}

void Randomize(double seed) {
    float f = static_cast<float>(seed);
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    bits ^= bits >> 16;
    // The seed alone decides the sequence that follows.
    state = ((bits & 0xFFFFu) << 8 | 0x5Bu) & 0xFFFFFFu;
}

Single Timer() {
    const QTime now = QTime::currentTime();
    return static_cast<Single>(now.msecsSinceStartOfDay() / 1000.0);
}

} // namespace gp
