// Time effects: a delay line, a tempo echo that bounces between the speakers and
// a small hall reverb built from damped feedback combs and all-pass diffusers.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace gb::sfx {

// Returns what was written `length` samples earlier (zero until then).
class DelayLine {
public:
    explicit DelayLine(std::size_t length) : buffer_(std::max<std::size_t>(length, 1), 0.0f) {}
    float read() const { return buffer_[pos_]; }
    void write(float x) {
        buffer_[pos_] = x;
        pos_ = pos_ + 1 == buffer_.size() ? 0 : pos_ + 1;
    }

private:
    std::vector<float> buffer_;
    std::size_t pos_ = 0;
};

struct EchoSettings {
    double seconds = 0.3; // time between repeats
    float feedback = 0.35f;
    float damping = 0.4f; // 0 keeps the repeats bright, 1 dulls them fast
};

class Echo {
public:
    Echo(const EchoSettings& settings, int rate);
    // Mono in, stereo out: repeats alternate left and right.
    void process(float in, float& left, float& right);

private:
    EchoSettings s_;
    DelayLine left_;
    DelayLine right_;
    float dampL_ = 0.0f;
    float dampR_ = 0.0f;
};

struct ReverbSettings {
    float size = 0.8f;    // 0..1, longer tails when larger
    float damping = 0.4f; // 0..1, high frequencies die sooner when larger
    double preDelay = 0.015;
};

class Reverb {
public:
    Reverb(const ReverbSettings& settings, int rate);
    // Mono in, stereo out; left and right use slightly different rooms for width.
    void process(float in, float& left, float& right);
    // Seconds until a tail has fallen by about 80 dB.
    static double tailSeconds(const ReverbSettings& settings);

private:
    struct Comb {
        DelayLine line;
        float filtered = 0.0f;
    };
    struct Side {
        std::vector<Comb> combs;
        std::vector<DelayLine> diffusers;
    };
    float processSide(Side& side, float in);

    float feedback_;
    float damping_;
    DelayLine preDelay_;
    Side left_;
    Side right_;
};

} // namespace gb::sfx
