#pragma once
// Keeps floating numbers of one moment apart. Several monsters hit by one
// skill show their numbers at nearly the same point in the same frame; each
// new number takes the lowest lane that no number spawned close by (in
// place and time) holds, and its motion lifts it by that many lanes. The
// last few numbers are remembered in a fixed ring, per world.

#include "platform/core/Math.h"

#include <cstdint>

namespace gb {

class World;

namespace numberLanes {

// How near in time (seconds of game time) and place (world units) two
// numbers must be to share the space.
inline constexpr double kWindow = 0.35;
inline constexpr float kNearX = 1.6f, kNearY = 1.0f;

// The lane (0, 1, 2...) for a number spawned at `time` at `at`.
int claim(const World& world, double time, Vec2 at);
// Forgets every number (a test starting afresh).
void clear();

} // namespace numberLanes

// A repeatable value in [-1, 1] from a few integers: cosmetic spread that
// neither draws from the game's generator nor changes between runs.
float cosmeticJitter(std::int64_t a, std::int64_t b, std::int64_t c);

} // namespace gb
