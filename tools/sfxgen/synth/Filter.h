// Filters: a one-pole low/high-pass for gentle shaping and DC removal, and a
// two-pole (biquad) low/high/band-pass with resonance for everything sharper.
#pragma once

namespace gb::sfx {

class OnePole {
public:
    enum class Mode { LowPass, HighPass };

    OnePole(Mode mode, double hz, int rate);
    void setCutoff(double hz);
    float process(float x);

private:
    Mode mode_;
    double rate_;
    double a_ = 0.0;
    double low_ = 0.0;
};

class Biquad {
public:
    enum class Mode { LowPass, HighPass, BandPass };

    Biquad(Mode mode, double hz, double q, int rate);
    // Cheap to call every few samples for sweeps; the cutoff is kept below the Nyquist limit.
    void set(double hz, double q);
    void setCutoff(double hz) { set(hz, q_); }
    float process(float x);

private:
    Mode mode_;
    double rate_;
    double q_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

} // namespace gb::sfx
