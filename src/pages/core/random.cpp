#include "pages/core/random.h"

#include <QTime>
#include <cstdint>
#include <cstring>

namespace gp {

namespace {
// A 24-bit linear congruential generator: small, fast and repeatable for a
// given seed, which is all the drawings need.
constexpr std::uint32_t kStart = 0x50000;
std::uint32_t state = kStart;
std::function<Single()> timerHook;
} // namespace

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
    if (timerHook) return timerHook();
    const QTime now = QTime::currentTime();
    return static_cast<Single>(now.msecsSinceStartOfDay() / 1000.0);
}

void SetTimerHook(const std::function<Single()>& hook) { timerHook = hook; }

void ResetRandom() { state = kStart; }

} // namespace gp
