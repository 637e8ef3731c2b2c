/*
 * Renders one note of an instrument into a mono buffer. The instrument is a variant of patches,
 * and two visitors handle it: VoiceLength works out how long the note lasts, then VoiceRenderer
 * fills a buffer of that length with the synthesis that suits the patch. Both need an overload for
 * every patch type. Oscillator, filter and envelope state lives inside each render call, so notes
 * share nothing, and short fades at both ends finish the voice.
 */
#include "sfxgen/synth/Instruments.h"

#include "sfxgen/synth/Noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace gb::sfx {

namespace {

constexpr double kMiddleC = 261.63;
// Percussive tails are cut once they have fallen about 52 dB.
constexpr double kTailDecays = 6.0;
// Filter sweeps are recomputed every few samples; far finer than the ear can follow.
constexpr std::size_t kControlEvery = 8;

// A rational stand-in for tanh: the same gentle knee, a fraction of the cost.
float fastTanh(float x) {
    // The curve reaches exactly 1 at x = 3, as 3 * 36 / 108, so the clamp joins it without a step.
    if (x > 3.0f) return 1.0f;
    if (x < -3.0f) return -1.0f;
    const float x2 = x * x;
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

// Dividing by the curve at full scale keeps an input of 1 at 1 whatever the drive, while quieter
// samples are lifted: with drive 1, 0.5 becomes about 0.60. Zero drive bypasses the shaper, which
// would otherwise divide by zero.
float softClip(float x, float drive) {
    if (drive <= 0.0f) return x;
    return fastTanh(drive * x) / fastTanh(drive);
}

double smoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

// The inharmonic cluster that makes noise sound like struck metal.
// Plain (not band-limited) squares: their aliasing only adds to the clang.
struct MetalCluster {
    float next() {
        constexpr std::array<double, 6> kHz = {634.0, 892.0, 1065.0, 1222.0, 1597.0, 2086.0};
        float sum = 0.0f;
        for (std::size_t i = 0; i < phases.size(); ++i) {
            phases[i] += kHz[i] / rate;
            // Wrapping keeps each phase in 0..1, which the half-cycle test below relies on.
            phases[i] -= std::floor(phases[i]);
            sum += phases[i] < 0.5 ? 1.0f : -1.0f;
        }
        return sum / 6.0f;
    }
    // Stays the first member, because the cluster is brace-initialised with the rate alone.
    double rate;
    std::array<double, 6> phases{};
};

// Higher strings die sooner: two octaves above middle C the decay is half of p.decay.
double pluckDecay(const PluckPatch& p, double hz) {
    return p.decay * std::sqrt(kMiddleC / hz);
}

struct VoiceLength {
    double operator()(const SynthPatch& p) const { return adsrLength(p.amp, note.gate); }
    // A decay of 0.25 s gives 1.502 s: 2 ms to cover the attack and six time constants of tail.
    double operator()(const KickPatch& p) const { return 0.002 + p.decay * kTailDecays; }
    double operator()(const SnarePatch& p) const {
        return 0.001 + std::max(p.toneDecay, p.noiseDecay) * kTailDecays;
    }
    double operator()(const MetalPatch& p) const { return p.attack + p.decay * kTailDecays; }
    double operator()(const TomPatch& p) const { return 0.002 + p.decay * kTailDecays; }
    double operator()(const ShakerPatch& p) const { return p.attack + p.decay * kTailDecays; }
    double operator()(const PluckPatch& p) const {
        // A string that has died away before the key is released does not hold the buffer open
        // until the gate.
        return std::min(note.gate, pluckDecay(p, note.hz)) + p.release;
    }
    double operator()(const BellPatch& p) const { return 0.002 + p.decay * kTailDecays; }

    const VoiceRequest& note;
};

// Each overload writes every sample of `out`. Oscillators, noise and envelopes advance on each
// call, so they are called once per sample and in step with one another.
struct VoiceRenderer {
    void operator()(const SynthPatch& p) const {
        Oscillator one(p.wave, rate, note.seed);
        Oscillator two(p.wave2, rate, note.seed * 7 + 3, 0.37);
        Oscillator sub(Wave::Square, rate);
        Noise noise(note.seed * 13 + 5);
        one.setPulseWidth(p.pulseWidth);
        two.setPulseWidth(p.pulseWidth);
        Biquad filter(p.filter, p.cutoff, p.resonance, rate);
        // The two oscillators sit either side of the note, weighted by their levels, so the
        // pair is in tune as a whole.
        const double lower = std::exp2(-p.detune * p.mix2 / 1200.0);
        // Detune is in cents. With detune 10 and mix2 0.3 the pair sits at -3 and +7 cents, and
        // 0.7 * -3 + 0.3 * 7 = 0. octave2 then shifts only the second oscillator, by whole octaves
        // when it is a whole number.
        const double upper = std::exp2(p.detune * (1.0 - p.mix2) / 1200.0 + p.octave2);
        // A keyTrack of 1 moves the cutoff with the pitch, 0 leaves it fixed.
        const double keyScale = std::pow(note.hz / kMiddleC, p.keyTrack);
        // Softer notes are also duller: velocity 0.5 lowers the cutoff to about 0.78 of its value,
        // velocity 1 leaves it alone.
        const double velocityScale = std::exp2((note.velocity - 1.0) * 0.7);
        double hz = note.hz;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            // Pitch and cutoff hold between updates. The first sample always updates, so neither
            // starts from a stale value.
            if (i % kControlEvery == 0) {
                double semis = 0.0;
                // A bendFrom of -2 starts two semitones flat and reaches the note at bendTime.
                if (p.bendFrom != 0.0f) semis += p.bendFrom * (1.0 - smoothStep(t / p.bendTime));
                if (p.vibratoDepth > 0.0f) {
                    // smoothStep clamps, so vibrato is absent until the delay has passed and then
                    // grows over 0.3 s.
                    const double fadeIn = smoothStep((t - p.vibratoDelay) / 0.3);
                    semis += p.vibratoDepth * fadeIn * sineCycle(p.vibratoRate * t);
                }
                hz = note.hz * std::exp2(semis / 12.0);
                const double env = p.envOctaves != 0.0f ? adsrLevel(p.filterEnv, t, note.gate) : 0.0;
                // The envelope works in octaves: envOctaves 2 at full level multiplies the cutoff
                // by 4.
                filter.setCutoff(p.cutoff * keyScale * velocityScale * std::exp2(p.envOctaves * env));
            }
            float s = one.next(hz * lower) * (1.0f - p.mix2) + two.next(hz * upper) * p.mix2;
            if (p.sub > 0.0f) s += sub.next(hz * 0.5) * p.sub;
            if (p.noise > 0.0f) s += noise.next() * p.noise;
            // Clipping comes after the filter, so the harmonics it adds are not filtered away.
            s = softClip(filter.process(s), p.drive);
            out[i] = s * adsrLevel(p.amp, t, note.gate) * note.velocity;
        }
    }

    void operator()(const KickPatch& p) const {
        Noise noise(note.seed);
        Biquad clickTone(Biquad::Mode::BandPass, 3200.0, 0.9, rate);
        HitEnvelope body(0.0015, p.decay, rate);
        HitEnvelope click(0.0005, 0.004, rate);
        HitEnvelope drop(0.0, p.pitchDecay, rate);
        double phase = 0.0;
        for (float& o : out) {
            // Summing frequency into a phase keeps the wave continuous while the pitch falls. From
            // 150 to 50 Hz, the pitch is about 87 Hz after one pitchDecay.
            phase += (p.endHz + (p.startHz - p.endHz) * drop.next()) / rate;
            const float thump = static_cast<float>(sineCycle(phase)) * body.next();
            const float tick = clickTone.process(noise.next()) * click.next() * p.click;
            o = softClip(thump + tick, p.drive) * note.velocity;
        }
    }

    void operator()(const SnarePatch& p) const {
        Noise noise(note.seed);
        Biquad high(Biquad::Mode::HighPass, 1200.0, 0.7, rate);
        Biquad low(Biquad::Mode::LowPass, p.brightness, 0.7, rate);
        HitEnvelope toneEnv(0.001, p.toneDecay, rate);
        HitEnvelope noiseEnv(0.001, p.noiseDecay, rate);
        HitEnvelope snap(0.0, 0.01, rate);
        double phase = 0.0;
        for (float& o : out) {
            // The tone starts up to 40% sharp and settles with a 10 ms time constant, so 200 Hz
            // begins at 280 Hz.
            phase += p.toneHz * (1.0 + 0.4 * snap.next()) / rate;
            const float tone = static_cast<float>(sineCycle(phase)) * toneEnv.next();
            // The two filters in series leave a band of noise between 1200 Hz and p.brightness.
            const float hiss = low.process(high.process(noise.next())) * noiseEnv.next();
            o = softClip(tone * p.tone + hiss * p.noise * 1.6f, 1.2f) * note.velocity;
        }
    }

    void operator()(const MetalPatch& p) const {
        Noise noise(note.seed);
        MetalCluster cluster{static_cast<double>(rate)};
        Biquad high(Biquad::Mode::HighPass, p.cutoff, 0.8, rate);
        Biquad air(Biquad::Mode::HighPass, p.cutoff * 0.7, 0.6, rate);
        HitEnvelope env(p.attack, p.decay, rate);
        for (float& o : out) {
            const float s = noise.next() * (1.0f - p.metal) + cluster.next() * p.metal * 2.0f;
            // Two high-passes in series cut the lows more steeply than one; a cutoff of 8000 Hz
            // puts the second at 5600 Hz.
            o = air.process(high.process(s)) * env.next() * note.velocity;
        }
    }

    void operator()(const TomPatch& p) const {
        Noise noise(note.seed);
        Biquad thump(Biquad::Mode::LowPass, note.hz * 6.0, 0.7, rate);
        HitEnvelope env(0.0015, p.decay, rate);
        HitEnvelope bend(0.0, p.bendTime, rate);
        HitEnvelope ring(0.0, 0.08, rate);
        HitEnvelope skinEnv(0.001, 0.03, rate);
        double phase = 0.0;
        double phase2 = 0.0;
        for (float& o : out) {
            // With bendRatio 1.5 a 100 Hz tom starts at 150 Hz and settles back to 100 Hz.
            const double hz = note.hz * (1.0 + (p.bendRatio - 1.0) * bend.next());
            phase += hz / rate;
            // The overtone takes the bent pitch, so it glides together with the fundamental.
            phase2 += hz * 1.59 / rate;
            const float head =
                static_cast<float>(sineCycle(phase) + p.overtone * sineCycle(phase2) * ring.next());
            const float skin = thump.process(noise.next()) * skinEnv.next() * p.noise * 3.0f;
            // The envelope is applied before the clipper, so the loud start is rounded more than
            // the tail.
            o = softClip((head + skin) * env.next(), 1.0f) * note.velocity;
        }
    }

    void operator()(const ShakerPatch& p) const {
        Noise noise(note.seed);
        Biquad band(Biquad::Mode::BandPass, p.centre, p.width, rate);
        HitEnvelope env(p.attack, p.decay, rate);
        for (float& o : out)
            o = band.process(noise.next()) * env.next() * note.velocity * 2.0f;
    }

    // A plucked string as a feedback loop: a burst one period long goes round a ring buffer, and
    // averaging neighbouring samples on each trip removes high partials faster than low ones.
    void operator()(const PluckPatch& p) const {
        // The loop's averaging filter adds half a sample of delay, taken off the period here.
        const double period = std::max(2.0, rate / note.hz - 0.5);
        // The fractional part is interpolated between two taps, or high notes would be out of
        // tune. At 441 Hz and 44.1 kHz the period is 99.5, so whole is 99 and frac 0.5.
        const auto whole = static_cast<std::size_t>(period);
        const double frac = period - static_cast<double>(whole);
        const double t60 = pluckDecay(p, note.hz);
        // The loop runs note.hz trips a second, so this gain loses 60 dB over t60 seconds. For 441
        // Hz and one second it is about 0.984.
        const double loopGain = std::pow(0.001, 1.0 / (note.hz * t60));
        // Two spare slots let tap reach whole + 1 samples back without meeting the slot about to
        // be written.
        std::vector<float> ring(whole + 2, 0.0f);
        std::size_t w = 0;
        auto tap = [&](std::size_t k) { return ring[(w + ring.size() - k) % ring.size()]; };

        // Excitation: one period of noise, softened by the brightness and thinned by the pluck position.
        Noise noise(note.seed);
        OnePole soften(OnePole::Mode::LowPass, 400.0 + 9000.0 * p.brightness * p.brightness, rate);
        std::vector<float> burst(whole);
        for (float& b : burst)
            b = soften.process(noise.next());
        // A constant offset would pass through the averaging untouched and linger in the loop, so
        // it is taken out first.
        const float burstMean = mean(burst);
        // Subtracting a copy delayed by `pick` samples weakens some harmonics, as the plucking
        // point does on a string. The position must give at least one sample, since a delay of
        // zero cancels the whole burst.
        const auto pick = static_cast<std::size_t>(p.position * static_cast<double>(whole));
        std::vector<float> excitation(whole);
        for (std::size_t i = 0; i < whole; ++i)
            excitation[i] = (burst[i] - burstMean) - (i >= pick ? burst[i - pick] - burstMean : 0.0f);

        OnePole dcBlock(OnePole::Mode::HighPass, 30.0, rate);
        float previous = 0.0f;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            const float delayed = static_cast<float>((1.0 - frac) * tap(whole) + frac * tap(whole + 1));
            const float feedback = static_cast<float>(loopGain * 0.5 * (delayed + previous));
            previous = delayed;
            const float y = (i < whole ? excitation[i] : 0.0f) + feedback;
            // The ring stores the undamped sample; release damping and DC removal touch only the
            // output and leave the loop's tuning and decay alone.
            ring[w] = y;
            w = (w + 1) % ring.size();
            float damp = 1.0f;
            // Halfway through the release the level is a quarter, and past its end the clamp holds
            // it at zero.
            if (t > note.gate)
                damp = static_cast<float>(std::pow(1.0 - std::min(1.0, (t - note.gate) / p.release), 2));
            out[i] = dcBlock.process(y) * damp * note.velocity * 2.5f;
        }
    }

    void operator()(const BellPatch& p) const {
        HitEnvelope env(0.001, p.decay, rate);
        // As the index decays the partials fade and the bell settles towards a plain sine.
        HitEnvelope index(0.0, p.indexDecay, rate);
        double carrier = 0.0;
        double modulator = 0.0;
        for (float& o : out) {
            // The modulator bends the carrier's phase by up to `index` radians.
            const double mod = p.index * index.next() * sineCycle(modulator) / (2.0 * std::numbers::pi);
            o = sineCycle(carrier + mod) * env.next() * note.velocity;
            carrier += note.hz / rate;
            modulator += note.hz * p.ratio / rate;
            // Wrapping whole cycles changes nothing audible and keeps precision over long notes.
            carrier -= std::floor(carrier);
            modulator -= std::floor(modulator);
        }
    }

    std::span<float> out;
    const VoiceRequest& note;
    int rate;
};

} // namespace

// renderVoice sizes its buffer from this, so a change to VoiceLength also moves the point where a
// tail is cut.
double voiceSeconds(const Instrument& instrument, const VoiceRequest& note) {
    return std::visit(VoiceLength{note}, instrument);
}

Mono renderVoice(const Instrument& instrument, const VoiceRequest& note, int rate) {
    Mono out(framesFor(voiceSeconds(instrument, note), rate), 0.0f);
    std::visit(VoiceRenderer{out, note, rate}, instrument);
    fadeIn(out, framesFor(0.0005, rate));
    // Tails stop while still at about 0.25% of their peak, so these last 4 ms bring them to rest
    // without a click.
    fadeOut(out, framesFor(0.004, rate));
    return out;
}

} // namespace gb::sfx
