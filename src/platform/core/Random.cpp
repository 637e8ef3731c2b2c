/*
 * Keeps one generator for the whole program, seeded with 1 until seed() is called, and takes every
 * draw from its next(), so results depend on the seed and the order of calls.
 */
#include "platform/core/Random.h"

namespace gb::random {
namespace {

// SplitMix64-seeded xoshiro256**: small, fast and identical on every platform
// (std distributions are not portable across standard libraries).
struct Xoshiro {
    std::uint64_t s[4]{};
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    void seed(std::uint64_t v) {
        for (auto& w : s) {
            v += 0x9e3779b97f4a7c15ULL;
            std::uint64_t z = v;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            w = z ^ (z >> 31);
        }
    }
    std::uint64_t next() {
        const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
};

Xoshiro& gen() {
    static Xoshiro g = [] {
        Xoshiro x;
        x.seed(1);
        return x;
    }();
    return g;
}

// Unbiased integer in [0, n) by rejection.
std::uint64_t below(std::uint64_t n) {
    // A multiple of n, which must not be 0. For n = 10, UINT64_MAX % 10 is 5, so values from
    // 18446744073709551610 up are drawn again.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    std::uint64_t v;
    do {
        v = gen().next();
    } while (v >= limit);
    return v % n;
}

} // namespace

void seed(std::uint64_t s) {
    gen().seed(s);
}

int range(int lo, int hi) {
    // An empty or one-value range takes no draw, so it does not advance the sequence.
    if (hi <= lo) return lo;
    // Widened to 64 bits first, since hi - lo can overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<std::int64_t>(below(span)));
}

float rangeFloat(float lo, float hi) {
    // The top 53 bits fill a double's precision and give a value in [0, 1).
    const double unit = static_cast<double>(gen().next() >> 11) * 0x1.0p-53;
    return static_cast<float>(lo + (hi - lo) * unit);
}

bool chance(int percent) {
    return range(0, 99) < percent;
}

Vec3 insideUnitSphere() {
    for (;;) {
        const Vec3 p{rangeFloat(-1, 1), rangeFloat(-1, 1), rangeFloat(-1, 1)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.f) return p;
    }
}

} // namespace gb::random
