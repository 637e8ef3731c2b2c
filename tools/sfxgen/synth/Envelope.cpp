/*
 * Computes the level or pitch of a sound from the time since it began. The free functions keep no
 * state and can be asked about any moment, while HitEnvelope counts samples and must be advanced
 * once for each. Before time zero the levels are silent and the sweeps hold their start value.
 */
#include "sfxgen/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace gb::sfx {

namespace {

float heldLevel(const Adsr& env, double t) {
    if (t < env.attack) {
        const double x = t / env.attack;
        return static_cast<float>(x * x * (3.0 - 2.0 * x));
    }
    t -= env.attack;
    if (t < env.decay) {
        const double x = 1.0 - t / env.decay;
        return static_cast<float>(env.sustain + (1.0 - env.sustain) * x * x);
    }
    return env.sustain;
}

} // namespace

float adsrLevel(const Adsr& env, double t, double gate) {
    if (t < 0.0) return 0.0f;
    if (t < gate) return heldLevel(env, t);
    const double r = (t - gate) / std::max(env.release, 1e-4f);
    if (r >= 1.0) return 0.0f;
    const double x = 1.0 - r;
    // Release falls from the level reached at the gate, so a 0.1 s attack cut at 0.05 s starts
    // from 0.5 and does not jump.
    return static_cast<float>(heldLevel(env, gate) * x * x);
}

double adsrLength(const Adsr& env, double gate) {
    return std::max(gate, 0.0) + env.release;
}

float hitLevel(double t, double attack, double decay) {
    if (t < 0.0) return 0.0f;
    if (t < attack) {
        const double x = t / attack;
        return static_cast<float>(x * x * (3.0 - 2.0 * x));
    }
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

HitEnvelope::HitEnvelope(double attack, double decay, int rate)
    : attackSamples_(std::max(1L, std::lround(attack * rate))), factor_(std::exp(-1.0 / (decay * rate))) {}

float HitEnvelope::next() {
    if (position_ < attackSamples_) {
        // Counting from one makes the last attack sample exactly 1, where the decay takes over.
        const double x = (static_cast<double>(position_++) + 1.0) / static_cast<double>(attackSamples_);
        return static_cast<float>(x * x * (3.0 - 2.0 * x));
    }
    level_ *= factor_;
    return static_cast<float>(level_);
}

double sweepExp(double t, double seconds, double from, double to) {
    const double x = std::clamp(t / seconds, 0.0, 1.0);
    // Both ends must be nonzero with the same sign; 1500 to 880 passes about 1149 halfway.
    return from * std::pow(to / from, x);
}

double sweepLin(double t, double seconds, double from, double to) {
    const double x = std::clamp(t / seconds, 0.0, 1.0);
    return from + (to - from) * x;
}

} // namespace gb::sfx
