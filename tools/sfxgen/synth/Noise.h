// A tiny seeded noise source (xorshift32). The same seed always gives the same
// sequence, so every generated sound is identical from build to build.
#pragma once

#include <cstdint>

namespace gb::sfx {

class Noise {
public:
    explicit Noise(std::uint32_t seed = 1) : state_(seed == 0 ? 0x9e3779b9u : seed) {}

    std::uint32_t nextBits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [-1, 1).
    float next() { return static_cast<float>(static_cast<double>(nextBits()) / 2147483648.0 - 1.0); }
    // Uniform in [0, 1).
    float unit() { return static_cast<float>(static_cast<double>(nextBits()) / 4294967296.0); }

private:
    std::uint32_t state_;
};

} // namespace gb::sfx
