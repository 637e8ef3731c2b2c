// Oscillators: sine, square (with pulse width), saw, triangle and white noise.
// Saw and square are band-limited at their edges so high notes do not alias.
#pragma once

#include "sfxgen/synth/Noise.h"

#include <cstdint>

namespace gb::sfx {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

class Oscillator {
public:
    Oscillator(Wave wave, int rate, std::uint32_t seed = 1, double phase = 0.0)
        : wave_(wave), rate_(rate), phase_(phase), noise_(seed) {}

    // One sample at `hz`, then the phase moves on. Sine and triangle start at zero, rising.
    float next(double hz);
    void setPulseWidth(float width) { pulseWidth_ = width; }
    double phase() const { return phase_; }

private:
    Wave wave_;
    double rate_;
    double phase_;
    float pulseWidth_ = 0.5f;
    Noise noise_;
};

double midiToHz(double note);

// sin(2π·cycles) from a fine table: far cheaper than std::sin and well below 16-bit resolution in error.
float sineCycle(double cycles);

} // namespace gb::sfx
