#pragma once
// Camera shakes: a preset of strength (peak offset in world units on each
// axis), duration, frequency and decay, and the few shakes running at once.
// A shake's offset is a smooth wobble whose amplitude follows
// (1 - t / duration) ^ decay, so it is exactly zero when it ends.

#include "platform/core/Math.h"

#include <array>
#include <cstdint>

namespace gb {

class Fields;

struct ShakePreset {
    Vec2 strength{0.25f, 0.25f}; // world units
    float duration = 0.3f;       // seconds of game time
    float frequency = 20;        // wobbles per second
    float decay = 1.5f;          // 0: full strength until the end

    // Reads and dumps a preset as a record:  f.record("shake", shake, ShakePreset::visit);
    static void visit(Fields& f, ShakePreset& p);
};

class ShakeStack {
public:
    static constexpr int kMax = 4;
    explicit ShakeStack(std::uint32_t seed) : rng_(seed | 1u) {}

    // Starts a shake; when kMax run already, the one nearest its end gives way.
    void start(const ShakePreset& p);
    // Advances every shake by dt and returns their summed offset.
    Vec2 step(float dt);
    Vec2 offset() const { return offset_; }
    bool running() const;
    void clear();

private:
    struct Shake {
        ShakePreset preset;
        float elapsed = 0;
        float phase[4]{};
        bool live = false;
    };
    float nextUnit(); // [0, 1)

    std::array<Shake, kMax> shakes_{};
    std::uint32_t rng_;
    Vec2 offset_{};
};

} // namespace gb
