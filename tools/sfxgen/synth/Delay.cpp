/*
 * Turns a mono signal into stereo echo or reverb, one sample per call, by feeding delay lines
 * back. Echo crosses two lines so that each side feeds the other; Reverb sends the pre-delayed
 * input through parallel combs and then a chain of diffusers on each side. Every line is read
 * before it is written, because the write replaces the slot just read.
 */
#include "sfxgen/synth/Delay.h"

#include <cmath>

namespace gb::sfx {

namespace {

// 1087 samples become 1183 at 48 kHz, so echo times stay the same at any rate.
std::size_t scaledLength(int samplesAt44k, int rate) {
    return static_cast<std::size_t>(std::lround(samplesAt44k * (rate / 44100.0)));
}

// Room modes of the two sides (samples at 44.1 kHz), mutually prime so echoes never line up.
constexpr std::array<int, 6> kCombs = {1087, 1181, 1279, 1361, 1433, 1523};
constexpr std::array<int, 3> kDiffusers = {563, 347, 211};
constexpr int kSpread = 29;
constexpr float kDiffusion = 0.5f;

// Sizes 0 to 1 give 0.70 to 0.97, below 1 so the combs die away.
float feedbackFor(float size) {
    return 0.70f + 0.27f * size;
}

} // namespace

Echo::Echo(const EchoSettings& settings, int rate)
    : s_(settings), left_(static_cast<std::size_t>(std::lround(settings.seconds * rate))),
      right_(static_cast<std::size_t>(std::lround(settings.seconds * rate))) {}

void Echo::process(float in, float& left, float& right) {
    const float l = left_.read();
    const float r = right_.read();
    dampL_ += (1.0f - s_.damping) * (l - dampL_);
    dampR_ += (1.0f - s_.damping) * (r - dampR_);
    // Input enters the left line only, so the first repeat is left and the second, fed across, is
    // right.
    left_.write(in + s_.feedback * dampR_);
    right_.write(s_.feedback * dampL_);
    left = l;
    right = r;
}

Reverb::Reverb(const ReverbSettings& settings, int rate)
    : feedback_(feedbackFor(settings.size)), damping_(settings.damping),
      preDelay_(static_cast<std::size_t>(std::lround(settings.preDelay * rate))) {
    for (int i = 0; i < 2; ++i) {
        Side& side = i == 0 ? left_ : right_;
        const int spread = i == 0 ? 0 : kSpread;
        for (int n : kCombs)
            side.combs.push_back(Comb{DelayLine(scaledLength(n + spread, rate))});
        for (int n : kDiffusers)
            side.diffusers.emplace_back(scaledLength(n + spread, rate));
    }
}

float Reverb::processSide(Side& side, float in) {
    float sum = 0.0f;
    for (Comb& c : side.combs) {
        const float y = c.line.read();
        c.filtered = y * (1.0f - damping_) + c.filtered * damping_;
        c.line.write(in + c.filtered * feedback_);
        sum += y;
    }
    float x = sum / static_cast<float>(side.combs.size());
    for (DelayLine& d : side.diffusers) {
        const float delayed = d.read();
        // Using the same factor here and in the subtraction below makes an all-pass, which smears
        // echoes without colouring a steady tone.
        const float v = x + kDiffusion * delayed;
        d.write(v);
        x = delayed - kDiffusion * v;
    }
    return x;
}

void Reverb::process(float in, float& left, float& right) {
    const float x = preDelay_.read();
    preDelay_.write(in);
    left = processSide(left_, x);
    right = processSide(right_, x);
}

double Reverb::tailSeconds(const ReverbSettings& settings) {
    // Each trip round the longest comb loses 20*log10(feedback) dB.
    const double loss = -20.0 * std::log10(feedbackFor(settings.size));
    // Size 0.8 gives feedback 0.916, about 0.76 dB lost per 35 ms trip, so 80 dB takes about 3.7
    // seconds.
    const double trip = (kCombs.back() + kSpread) / 44100.0;
    return settings.preDelay + 80.0 / loss * trip;
}

} // namespace gb::sfx
