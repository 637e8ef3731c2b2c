#include "sfxgen/synth/Effects.h"

#include "sfxgen/synth/Delay.h"
#include "sfxgen/synth/Envelope.h"
#include "sfxgen/synth/Filter.h"
#include "sfxgen/synth/Noise.h"
#include "sfxgen/synth/Oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace gb::sfx {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Calls f(t) for every sample of a buffer `seconds` long and stores what it returns.
template <class F> Mono generate(double seconds, int rate, F&& f) {
    Mono out(framesFor(seconds, rate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = f(static_cast<double>(i) / rate);
    return out;
}

// A smooth hump that is zero at `start` and `end` and peaks at `top`.
float hump(double t, double start, double top, double end) {
    if (t <= start || t >= end) return 0.0f;
    const double x = t < top ? (t - start) / (top - start) : (end - t) / (end - top);
    return static_cast<float>(std::sin(0.5 * std::numbers::pi * x) * std::sin(0.5 * std::numbers::pi * x));
}

float saturate(float x, float drive) {
    return std::tanh(drive * x) / std::tanh(drive);
}

// A menu button: a short wooden "tock" with a bright tick on top.
Mono buttonClick(int rate) {
    Noise noise(11);
    Biquad tick(Biquad::Mode::BandPass, 4200.0, 1.4, rate);
    double phase = 0.0;
    return generate(0.1, rate, [&](double t) {
        phase += sweepExp(t, 0.03, 1500.0, 880.0) / rate;
        const double body = std::sin(kTwoPi * phase) + 0.3 * std::sin(2.0 * kTwoPi * phase);
        const float tone = static_cast<float>(body) * hitLevel(t, 0.0008, 0.016);
        const float snap = tick.process(noise.next()) * hitLevel(t, 0.0003, 0.003) * 1.5f;
        return tone + snap;
    });
}

// A spear thrust: a quick, deep push of air that rises and falls in pitch.
Mono spearThrust(int rate) {
    Noise noise(21);
    Biquad air(Biquad::Mode::BandPass, 500.0, 1.6, rate);
    Biquad weight(Biquad::Mode::LowPass, 260.0, 0.7, rate);
    std::size_t n = 0;
    return generate(0.38, rate, [&](double t) {
        if (n++ % 8 == 0) {
            const double centre =
                t < 0.11 ? sweepExp(t, 0.11, 380.0, 1900.0) : sweepExp(t - 0.11, 0.25, 1900.0, 520.0);
            air.setCutoff(centre);
        }
        const float source = noise.next();
        const float whoosh = air.process(source) * hump(t, 0.0, 0.11, 0.37);
        const float push = weight.process(source) * hump(t, 0.0, 0.07, 0.22) * 2.2f;
        return whoosh + push;
    });
}

// A sword swing: a thin, fast slice of air and the ring of the blade.
Mono swordSwing(int rate) {
    Noise noise(31);
    Biquad air(Biquad::Mode::BandPass, 1500.0, 2.8, rate);
    constexpr std::array<double, 4> kRing = {2870.0, 4130.0, 5310.0, 6940.0};
    std::size_t n = 0;
    return generate(0.3, rate, [&](double t) {
        if (n++ % 8 == 0) {
            const double centre =
                t < 0.07 ? sweepExp(t, 0.07, 1300.0, 5200.0) : sweepExp(t - 0.07, 0.2, 5200.0, 2300.0);
            air.setCutoff(centre);
        }
        const float slice = air.process(noise.next()) * hump(t, 0.0, 0.07, 0.27) * 1.6f;
        double ring = 0.0;
        for (std::size_t k = 0; k < kRing.size(); ++k)
            ring += std::sin(kTwoPi * kRing[k] * t + k) / (1.0 + k);
        const float blade = static_cast<float>(ring) * hitLevel(t - 0.03, 0.01, 0.07) * 0.22f;
        return slice + blade;
    });
}

// An enemy dies: a splat, a thump, and a groan that sinks away.
Mono enemyDeath(int rate) {
    Noise noise(41);
    Oscillator voice(Wave::Saw, rate);
    Biquad formant1(Biquad::Mode::BandPass, 700.0, 4.0, rate);
    Biquad formant2(Biquad::Mode::BandPass, 1150.0, 6.0, rate);
    Biquad splat(Biquad::Mode::LowPass, 1800.0, 0.7, rate);
    Adsr groan{0.03f, 0.15f, 0.7f, 0.38f};
    double thumpPhase = 0.0;
    std::size_t n = 0;
    return generate(0.7, rate, [&](double t) {
        if (n++ % 8 == 0) {
            formant1.setCutoff(sweepLin(t, 0.6, 720.0, 420.0));
            formant2.setCutoff(sweepLin(t, 0.6, 1180.0, 760.0));
        }
        const double wobble = 1.0 + 0.04 * std::sin(kTwoPi * 11.0 * t) * std::min(1.0, t * 4.0);
        const float src = voice.next(sweepExp(t, 0.6, 210.0, 62.0) * wobble);
        const float vowel = (formant1.process(src) + 0.6f * formant2.process(src)) * adsrLevel(groan, t, 0.3);
        thumpPhase += sweepExp(t, 0.08, 110.0, 45.0) / rate;
        const float thump = static_cast<float>(std::sin(kTwoPi * thumpPhase)) * hitLevel(t, 0.002, 0.07);
        const float wet = splat.process(noise.next()) * hitLevel(t, 0.001, 0.045) * 1.4f;
        return saturate(vowel * 2.2f + thump * 0.9f + wet, 1.5f);
    });
}

// An enemy winds up: a rough snarl and the rush of its swing.
Mono enemyAttack(int rate) {
    Noise noise(51);
    Oscillator throat(Wave::Square, rate);
    Oscillator rasp(Wave::Sine, rate);
    Biquad mouth(Biquad::Mode::BandPass, 600.0, 2.2, rate);
    Biquad chest(Biquad::Mode::LowPass, 900.0, 0.8, rate);
    Biquad swing(Biquad::Mode::BandPass, 400.0, 1.8, rate);
    Adsr snarl{0.04f, 0.1f, 0.8f, 0.14f};
    std::size_t n = 0;
    return generate(0.42, rate, [&](double t) {
        if (n++ % 8 == 0) {
            mouth.setCutoff(sweepLin(t, 0.25, 520.0, 880.0));
            swing.setCutoff(t < 0.3 ? sweepExp(t - 0.15, 0.15, 320.0, 1400.0)
                                    : sweepExp(t - 0.3, 0.1, 1400.0, 700.0));
        }
        const double hz = sweepExp(t, 0.22, 82.0, 118.0);
        const float rough = 0.6f + 0.4f * rasp.next(31.0);
        const float src = throat.next(hz) * rough + noise.next() * 0.25f;
        const float growl =
            (mouth.process(src) * 1.3f + chest.process(src) * 0.5f) * adsrLevel(snarl, t, 0.24);
        const float rush = swing.process(noise.next()) * hump(t, 0.15, 0.3, 0.42) * 1.1f;
        return saturate(growl * 1.6f + rush, 1.3f);
    });
}

// Placeholder for the effect slots the game never plays: a tenth of a second of silence.
Mono silence(int rate) {
    return Mono(framesFor(0.1, rate), 0.0f);
}

// An enemy is knocked back: a heavy body thud.
Mono knockback(int rate) {
    Noise noise(61);
    Biquad impact(Biquad::Mode::LowPass, 900.0, 0.8, rate);
    Biquad slap(Biquad::Mode::BandPass, 1400.0, 1.5, rate);
    double phase = 0.0;
    return generate(0.3, rate, [&](double t) {
        phase += sweepExp(t, 0.06, 140.0, 46.0) / rate;
        const float body = static_cast<float>(std::sin(kTwoPi * phase)) * hitLevel(t, 0.0015, 0.055);
        const float hit = impact.process(noise.next()) * hitLevel(t, 0.0008, 0.022) * 1.6f;
        const float skin = slap.process(noise.next()) * hitLevel(t, 0.0005, 0.008) * 1.2f;
        return saturate(body + hit + skin, 2.0f);
    });
}

// The strike of a hero skill: a crack, a crunch, a booming drop and the room ringing after.
Mono heavyStrike(int rate) {
    Noise noise(81);
    Biquad crack(Biquad::Mode::HighPass, 2200.0, 0.7, rate);
    Biquad crunch(Biquad::Mode::BandPass, 850.0, 1.2, rate);
    Reverb room(ReverbSettings{0.75f, 0.45f, 0.01}, rate);
    constexpr std::array<double, 3> kRing = {523.0, 781.0, 1307.0};
    double phase = 0.0;
    double punchPhase = 0.0;
    return generate(0.8, rate, [&](double t) {
        phase += sweepExp(t, 0.3, 120.0, 40.0) / rate;
        punchPhase += sweepExp(t, 0.05, 260.0, 90.0) / rate;
        const float punch = static_cast<float>(std::sin(kTwoPi * punchPhase)) * hitLevel(t, 0.001, 0.04);
        const float boom = saturate(
            (static_cast<float>(std::sin(kTwoPi * phase)) * hitLevel(t, 0.002, 0.22) + punch * 0.7f) * 1.3f,
            2.2f);
        const float snap = crack.process(noise.next()) * hitLevel(t, 0.0004, 0.014) * 1.8f;
        const float grit = crunch.process(noise.next()) * hitLevel(t, 0.001, 0.07) * 2.0f;
        double ring = 0.0;
        for (std::size_t k = 0; k < kRing.size(); ++k)
            ring += std::sin(kTwoPi * kRing[k] * t) / (1.0 + k);
        const float metal = static_cast<float>(ring) * hitLevel(t, 0.002, 0.16) * 0.18f;
        const float dry = boom + snap + grit + metal;
        float left = 0.0f;
        float right = 0.0f;
        room.process(snap + grit + metal, left, right);
        return dry + 0.5f * (left + right);
    });
}

// A locked button is pressed: the dull clack of a latch that will not give,
// then a low two-note "no", the second note lower.
Mono locked(int rate) {
    Noise noise(91);
    Biquad latch(Biquad::Mode::BandPass, 2400.0, 3.0, rate);
    Biquad body(Biquad::Mode::LowPass, 1300.0, 0.8, rate);
    Oscillator high(Wave::Square, rate);
    Oscillator highSub(Wave::Triangle, rate);
    Oscillator low(Wave::Square, rate);
    Oscillator lowSub(Wave::Triangle, rate);
    return generate(0.26, rate, [&](double t) {
        const float clack = latch.process(noise.next()) * hitLevel(t, 0.0004, 0.012) * 2.2f;
        const float first =
            (high.next(196.0) * 0.5f + highSub.next(98.0) * 0.8f) * hitLevel(t - 0.012, 0.004, 0.05);
        const float second =
            (low.next(147.0) * 0.5f + lowSub.next(73.5) * 0.8f) * hitLevel(t - 0.1, 0.004, 0.06);
        return clack + body.process(first + second) * 1.4f;
    });
}

constexpr std::array<EffectDesign, 10> kEffects = {{
    {0, "button click", 0.1, 0.6f, buttonClick},
    {1, "spear thrust", 0.38, 0.8f, spearThrust},
    {2, "sword swing", 0.3, 0.8f, swordSwing},
    {3, "enemy death", 0.7, 0.85f, enemyDeath},
    {4, "enemy attack", 0.42, 0.8f, enemyAttack},
    {5, "unused", 0.1, 0.0f, silence},
    {6, "enemy knocked back", 0.3, 0.85f, knockback},
    {7, "unused", 0.1, 0.0f, silence},
    {8, "heavy skill strike", 0.8, 0.89f, heavyStrike},
    {9, "locked", 0.26, 0.7f, locked},
}};

} // namespace

std::span<const EffectDesign> effectDesigns() {
    return kEffects;
}

Mono renderEffect(const EffectDesign& design, int rate) {
    Mono out = design.render(rate);
    out.resize(framesFor(design.seconds, rate), 0.0f);
    OnePole dcBlock(OnePole::Mode::HighPass, 25.0, rate);
    for (float& s : out)
        s = dcBlock.process(s);
    if (design.peak > 0.0f) normalise(out, design.peak);
    // A long enough fade that a low boom still ringing at the end dies away instead of stopping.
    fadeIn(out, framesFor(0.001, rate));
    fadeOut(out, framesFor(std::max(0.012, design.seconds * 0.08), rate));
    return out;
}

} // namespace gb::sfx
