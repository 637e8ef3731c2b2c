/*
 * Gives each floating number a lane by comparing it with a ring of recent claims, then records the
 * new claim in that ring. The ring is one global shared by all worlds, so each entry carries its
 * world. cosmeticJitter() is separate and keeps no state.
 */
#include "battle/fx/NumberLanes.h"

#include <array>
#include <bit>
#include <cmath>

namespace gb {
namespace {

struct Recent {
    const World* world = nullptr;
    double time = 0;
    Vec2 at{};
    int lane = 0;
};
constexpr std::size_t kRemembered = 48;
std::array<Recent, kRemembered> g_recent{};
std::size_t g_next = 0;

} // namespace

int numberLanes::claim(const World& world, double time, Vec2 at) {
    // One bit per lane held by a neighbour.
    std::uint64_t held = 0;
    for (const Recent& r : g_recent) {
        if (r.world != &world || r.time > time || time - r.time > kWindow) continue;
        if (std::abs(r.at.x - at.x) < kNearX && std::abs(r.at.y - at.y) < kNearY && r.lane < 64)
            held |= std::uint64_t{1} << r.lane;
    }
    // Counts the set bits from bit 0 up, which gives the lowest free lane: lanes 0, 1 and 3 held
    // make 0b1011, so the result is 2.
    const int lane = std::countr_one(held);
    g_recent[g_next] = {&world, time, at, lane};
    g_next = (g_next + 1) % kRemembered;
    return lane;
}

void numberLanes::clear() {
    g_recent.fill({});
    g_next = 0;
}

float cosmeticJitter(std::int64_t a, std::int64_t b, std::int64_t c) {
    // splitmix64 over the three values.
    std::uint64_t z = static_cast<std::uint64_t>(a) * 0x9e3779b97f4a7c15ull ^
                      static_cast<std::uint64_t>(b) * 0xbf58476d1ce4e5b9ull ^
                      static_cast<std::uint64_t>(c) * 0x94d049bb133111ebull;
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // The top 24 bits, 0 to 16777215, divided by 2^23 give 0 to just under 2, so the result runs
    // from -1 to just under 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1u << 23) - 1.f;
}

} // namespace gb
