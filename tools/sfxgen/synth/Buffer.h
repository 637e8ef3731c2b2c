// Sample buffers of the sound tool and the small operations every sound needs:
// mixing, gain, fades and measurements. Samples are floats in [-1, 1].
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace gb::sfx {

using Mono = std::vector<float>;

struct Stereo {
    std::vector<float> left;
    std::vector<float> right;

    Stereo() = default;
    explicit Stereo(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
    std::size_t frames() const { return left.size(); }
    void resize(std::size_t frames);
    // Left and right samples one after the other, as a WAV file stores them.
    std::vector<float> interleaved() const;
};

// Number of whole frames in `seconds` at `rate`, rounded to the nearest.
std::size_t framesFor(double seconds, int rate);

float peak(std::span<const float> samples);
float rms(std::span<const float> samples);
float mean(std::span<const float> samples);
void scale(std::span<float> samples, float gain);

// Adds `src` times `gain` into `dst` starting at frame `offset`; what falls past the end is dropped.
void mixInto(std::span<float> dst, std::span<const float> src, std::size_t offset, float gain = 1.0f);

// Raised-cosine ramps over the first / last `frames` samples, so a sound starts and ends at rest.
void fadeIn(std::span<float> samples, std::size_t frames);
void fadeOut(std::span<float> samples, std::size_t frames);

// Scales so the loudest sample of either channel is `target`. Silence stays silence.
void normalise(std::span<float> samples, float target);
void normalise(Stereo& sound, float target);

} // namespace gb::sfx
