#pragma once
// The game's one random generator. Seeded once at start (--seed N), so a
// headless run with the same seed replays exactly.

#include "platform/core/Math.h"

#include <cstdint>

namespace gb::random {

void seed(std::uint64_t s);
// A whole number drawn uniformly from the closed range [lo, hi].
int range(int lo, int hi);
// A float drawn uniformly from [lo, hi].
float rangeFloat(float lo, float hi);
// A draw from 0 to 99 below `percent`: the game's percentage odds.
bool chance(int percent);
// A point inside the unit sphere, uniformly.
Vec3 insideUnitSphere();

} // namespace gb::random
