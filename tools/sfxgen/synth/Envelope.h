// Envelopes and sweeps, all as functions of time since the sound began.
#pragma once

namespace gb::sfx {

// Attack and decay to the sustain level while the key is held for `gate` seconds, then release.
// Times are in seconds; every stage ends with zero slope, so nothing clicks.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 1.0f;
    float release = 0.05f;
};

float adsrLevel(const Adsr& env, double t, double gate);
// Seconds from the start until the release has ended.
double adsrLength(const Adsr& env, double gate);

// A percussive shape: a short rise, then an exponential fall with time constant `decay`.
float hitLevel(double t, double attack, double decay);

// hitLevel computed sample by sample, for long voices: one multiply a sample once the attack is over.
class HitEnvelope {
public:
    HitEnvelope(double attack, double decay, int rate);
    float next();

private:
    long attackSamples_;
    long position_ = 0;
    double factor_;
    double level_ = 1.0;
};

// Glides from `from` to `to` over `seconds` on a logarithmic scale (right for pitch), then holds.
double sweepExp(double t, double seconds, double from, double to);
// The same on a linear scale.
double sweepLin(double t, double seconds, double from, double to);

} // namespace gb::sfx
