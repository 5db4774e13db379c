#pragma once
#include "numbers.h"

namespace gp {

// The next pseudo-random Single in [0, 1).
Single Rnd();
// Reseeds the generator (callers pass Timer()).
void Randomize(double seed);
// Seconds since midnight.
Single Timer();

} // namespace gp
