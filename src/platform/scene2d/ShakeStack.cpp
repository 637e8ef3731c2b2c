/*
 * Runs up to kMax shakes in fixed slots, without allocating. start() fills a slot and draws random
 * phases; step() ages the live shakes, frees the finished ones and leaves their sum in offset_ for
 * offset() to return until the next step.
 */
#include "platform/scene2d/ShakeStack.h"

#include "platform/core/Fields.h"

#include <cmath>

namespace gb {

void ShakePreset::visit(Fields& f, ShakePreset& p) {
    f("strength", p.strength)("duration", p.duration)("frequency", p.frequency)("decay", p.decay);
}

float ShakeStack::nextUnit() {
    // xorshift32: the shakes keep their own numbers, so they never disturb
    // the game's seeded draws.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result never rounds up to 1.
    return static_cast<float>(rng_ >> 8) / 16777216.f;
}

void ShakeStack::start(const ShakePreset& p) {
    // step() divides by the duration, so zero must not get in.
    if (p.duration <= 0) return;
    Shake* slot = nullptr;
    for (Shake& s : shakes_) {
        if (!s.live) {
            slot = &s;
            break;
        }
    }
    if (!slot) {
        slot = &shakes_[0];
        // Compares the time left, not the strength: 0.1 s left gives way before 0.2 s.
        for (Shake& s : shakes_)
            if (s.preset.duration - s.elapsed < slot->preset.duration - slot->elapsed) slot = &s;
    }
    slot->preset = p;
    slot->elapsed = 0;
    slot->live = true;
    for (float& ph : slot->phase)
        ph = nextUnit() * 2 * kPi;
}

Vec2 ShakeStack::step(float dt) {
    offset_ = {};
    for (Shake& s : shakes_) {
        if (!s.live) continue;
        s.elapsed += dt;
        const ShakePreset& p = s.preset;
        if (s.elapsed + 1e-4f >= p.duration) { // float frame sums fall a hair short
            s.live = false;
            continue;
        }
        const float left = 1 - s.elapsed / p.duration;
        // Halfway through with decay 1.5 this is 0.5 ^ 1.5, about 0.35 of full strength.
        const float env = p.decay > 0 ? std::pow(left, p.decay) : 1.f;
        const float w = 2 * kPi * p.frequency * s.elapsed;
        // Two incommensurate sines per axis: irregular, smooth, within [-1, 1].
        const float nx = 0.65f * std::sin(w + s.phase[0]) + 0.35f * std::sin(1.73f * w + s.phase[1]);
        const float ny = 0.65f * std::sin(1.13f * w + s.phase[2]) + 0.35f * std::sin(2.31f * w + s.phase[3]);
        offset_ += Vec2{p.strength.x * nx * env, p.strength.y * ny * env};
    }
    return offset_;
}

bool ShakeStack::running() const {
    for (const Shake& s : shakes_)
        if (s.live) return true;
    return false;
}

void ShakeStack::clear() {
    for (Shake& s : shakes_)
        s.live = false;
    offset_ = {};
}

} // namespace gb
