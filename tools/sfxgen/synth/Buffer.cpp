/*
 * Measures float samples and edits them in place, keeping no state between calls. Both fades share
 * one ramp, read forwards at the start and backwards at the end. Normalising takes the peak first,
 * then scales by target over peak. Mixing does not limit the sum, so overlapping sounds can pass
 * full scale until they are normalised.
 */
#include "sfxgen/synth/Buffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gb::sfx {

void Stereo::resize(std::size_t frames) {
    left.resize(frames, 0.0f);
    right.resize(frames, 0.0f);
}

// Relies on both channels having the same length, since the left one sets the count.
std::vector<float> Stereo::interleaved() const {
    std::vector<float> out(left.size() * 2);
    for (std::size_t i = 0; i < left.size(); ++i) {
        out[2 * i] = left[i];
        out[2 * i + 1] = right[i];
    }
    return out;
}

// Negative times give 0 instead of wrapping to a huge unsigned count.
std::size_t framesFor(double seconds, int rate) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::llround(seconds * rate));
}

float peak(std::span<const float> samples) {
    float p = 0.0f;
    for (float s : samples)
        p = std::max(p, std::fabs(s));
    return p;
}

float rms(std::span<const float> samples) {
    if (samples.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float mean(std::span<const float> samples) {
    if (samples.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : samples)
        sum += s;
    return static_cast<float>(sum / static_cast<double>(samples.size()));
}

void scale(std::span<float> samples, float gain) {
    for (float& s : samples)
        s *= gain;
}

void mixInto(std::span<float> dst, std::span<const float> src, std::size_t offset, float gain) {
    // Also keeps the subtraction below from wrapping. With 10 samples, offset 8 and a source of 5,
    // only 2 are added.
    if (offset >= dst.size()) return;
    const std::size_t n = std::min(src.size(), dst.size() - offset);
    for (std::size_t i = 0; i < n; ++i)
        dst[offset + i] += src[i] * gain;
}

namespace {
float ramp(std::size_t i, std::size_t frames) {
    // Sampling at half steps keeps the gain strictly between 0 and 1: four frames start near 0.04
    // and end near 0.96.
    const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(frames);
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
}
} // namespace

void fadeIn(std::span<float> samples, std::size_t frames) {
    frames = std::min(frames, samples.size());
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] *= ramp(i, frames);
}

void fadeOut(std::span<float> samples, std::size_t frames) {
    frames = std::min(frames, samples.size());
    const std::size_t start = samples.size() - frames;
    for (std::size_t i = 0; i < frames; ++i)
        samples[start + i] *= ramp(frames - 1 - i, frames);
}

void normalise(std::span<float> samples, float target) {
    const float p = peak(samples);
    if (p > 0.0f) scale(samples, target / p);
}

void normalise(Stereo& sound, float target) {
    // One gain for both channels preserves the stereo balance.
    const float p = std::max(peak(sound.left), peak(sound.right));
    if (p <= 0.0f) return;
    scale(sound.left, target / p);
    scale(sound.right, target / p);
}

} // namespace gb::sfx
