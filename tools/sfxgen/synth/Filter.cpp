/*
 * Shapes a signal one sample per call with recursive filters whose state survives cutoff changes,
 * so a sweep does not restart them. The setters clamp the cutoff to at most 0.45 of the rate,
 * 19845 Hz at 44.1 kHz, and turn it into the coefficients that process uses.
 */
#include "sfxgen/synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gb::sfx {

OnePole::OnePole(Mode mode, double hz, int rate) : mode_(mode), rate_(rate) {
    setCutoff(hz);
}

void OnePole::setCutoff(double hz) {
    hz = std::clamp(hz, 1.0, rate_ * 0.45);
    a_ = 1.0 - std::exp(-2.0 * std::numbers::pi * hz / rate_);
}

float OnePole::process(float x) {
    low_ += a_ * (x - low_);
    // The high-pass is what the low-pass leaves behind, so a constant input settles to zero.
    return static_cast<float>(mode_ == Mode::LowPass ? low_ : x - low_);
}

Biquad::Biquad(Mode mode, double hz, double q, int rate) : mode_(mode), rate_(rate), q_(q) {
    set(hz, q);
}

void Biquad::set(double hz, double q) {
    q_ = std::max(q, 0.1);
    hz = std::clamp(hz, 10.0, rate_ * 0.45);
    const double w = 2.0 * std::numbers::pi * hz / rate_;
    const double cw = std::cos(w);
    // The floor on q_ above keeps this division finite.
    const double alpha = std::sin(w) / (2.0 * q_);
    const double a0 = 1.0 + alpha;
    double b0 = 0, b1 = 0, b2 = 0;
    switch (mode_) {
    case Mode::LowPass:
        b0 = (1.0 - cw) / 2.0;
        b1 = 1.0 - cw;
        b2 = b0;
        break;
    case Mode::HighPass:
        b0 = (1.0 + cw) / 2.0;
        b1 = -(1.0 + cw);
        b2 = b0;
        break;
    case Mode::BandPass: // unity gain at the centre
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0 * cw / a0;
    a2_ = (1.0 - alpha) / a0;
}

float Biquad::process(float x) {
    const double y = b0_ * x + z1_;
    // z1_ must be updated before z2_, since it needs the z2_ of the previous sample.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
}

} // namespace gb::sfx
