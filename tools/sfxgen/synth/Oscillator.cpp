/*
 * Turns a frequency into one waveform sample per call, using a phase counted in cycles, and
 * converts note numbers to hertz. The sample is read before the phase advances, so the first one
 * falls on the starting phase. Saw and square are drawn as plain shapes, then corrected around
 * their jumps.
 */
#include "sfxgen/synth/Oscillator.h"

#include <array>
#include <cmath>
#include <numbers>

namespace gb::sfx {

namespace {

// Smooths the jump of a hard edge over one sample each side (t: phase since the edge).
double edgeCorrection(double t, double dt) {
    // The correction runs from -1 at the edge to 0 one sample later. A saw at phase 0 gives -1 -
    // (-1) = 0, the middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

constexpr std::size_t kSineSize = 4096;

struct SineTable {
    // The extra entry closes the cycle, so interpolating from entry 4095 still has a right-hand
    // neighbour.
    std::array<float, kSineSize + 1> values;
    SineTable() {
        for (std::size_t i = 0; i <= kSineSize; ++i)
            values[i] =
                static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / kSineSize));
    }
};

} // namespace

float sineCycle(double cycles) {
    static const SineTable table;
    double x = cycles - std::floor(cycles);
    x *= kSineSize;
    const auto i = static_cast<std::size_t>(x);
    const float frac = static_cast<float>(x - static_cast<double>(i));
    return table.values[i] + (table.values[i + 1] - table.values[i]) * frac;
}

float Oscillator::next(double hz) {
    const double dt = std::fabs(hz) / rate_;
    const double p = phase_;
    double out = 0.0;
    switch (wave_) {
    case Wave::Sine:
        out = sineCycle(p);
        break;
    case Wave::Triangle: {
        double q = p + 0.25;
        q -= std::floor(q);
        out = 1.0 - 4.0 * std::fabs(q - 0.5);
        break;
    }
    case Wave::Saw:
        out = 2.0 * p - 1.0 - edgeCorrection(p, dt);
        break;
    case Wave::Square: {
        const double w = pulseWidth_;
        // Phase since the falling edge: with p = 0.6 and w = 0.35 it wraps from 1.25 to 0.25. That
        // edge jumps down, so its correction is subtracted.
        double fall = p + 1.0 - w;
        fall -= std::floor(fall);
        out = (p < w ? 1.0 : -1.0) + edgeCorrection(p, dt) - edgeCorrection(fall, dt);
        break;
    }
    case Wave::Noise:
        out = noise_.next();
        break;
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return static_cast<float>(out);
}

double midiToHz(double note) {
    return 440.0 * std::exp2((note - 69.0) / 12.0);
}

} // namespace gb::sfx
