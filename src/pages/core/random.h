#pragma once
#include "pages/core/numbers.h"

#include <functional>

namespace gp {

// The next pseudo-random Single in [0, 1).
Single Rnd();
// Reseeds the generator (callers pass Timer()).
void Randomize(double seed);
// Seconds since midnight.
Single Timer();
// Tests fix the time Timer reads, and with it the seeds drawn from it;
// nullptr gives the clock back.
void SetTimerHook(const std::function<Single()>& hook);
// The generator as the program starts it.
void ResetRandom();

} // namespace gp
