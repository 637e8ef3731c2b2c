// Measurements the sound tests share.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace gb::sfx::test {

inline bool allFinite(std::span<const float> s) {
    return std::all_of(s.begin(), s.end(), [](float x) { return std::isfinite(x); });
}

// The q-quantile (0..1) of |x[i+1] - x[i]| over a whole buffer.
inline float stepQuantile(std::span<const float> s, double q) {
    std::vector<float> steps;
    steps.reserve(s.size());
    for (std::size_t i = 1; i < s.size(); ++i)
        steps.push_back(std::fabs(s[i] - s[i - 1]));
    if (steps.empty()) return 0.0f;
    const auto k = static_cast<std::size_t>(q * static_cast<double>(steps.size() - 1));
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(k), steps.end());
    return steps[k];
}

// The same for the change of slope, |x[i+1] - 2x[i] + x[i-1]|.
inline float bendQuantile(std::span<const float> s, double q) {
    std::vector<float> bends;
    bends.reserve(s.size());
    for (std::size_t i = 2; i < s.size(); ++i)
        bends.push_back(std::fabs(s[i] - 2.0f * s[i - 1] + s[i - 2]));
    if (bends.empty()) return 0.0f;
    const auto k = static_cast<std::size_t>(q * static_cast<double>(bends.size() - 1));
    std::nth_element(bends.begin(), bends.begin() + static_cast<long>(k), bends.end());
    return bends[k];
}

// The fundamental of a steady stretch of a note, by autocorrelation over periods within a
// fifth of `expectHz`, refined between lags. Reads `frames` samples from `from`.
inline double fundamentalHz(std::span<const float> s, int rate, double expectHz, std::size_t from,
                            std::size_t frames) {
    const auto shortest = static_cast<std::size_t>(rate / (expectHz * 1.5));
    const auto longest = static_cast<std::size_t>(rate / (expectHz / 1.5)) + 1;
    if (from + frames + longest + 1 > s.size()) return 0.0;
    std::vector<double> corr(longest + 2, 0.0);
    std::size_t best = shortest;
    for (std::size_t lag = shortest - 1; lag <= longest + 1; ++lag) {
        for (std::size_t i = from; i < from + frames; ++i)
            corr[lag] += static_cast<double>(s[i]) * s[i + lag];
        if (lag >= shortest && lag <= longest && corr[lag] > corr[best]) best = lag;
    }
    const double a = corr[best - 1], b = corr[best], c = corr[best + 1];
    const double offset = 0.5 * (a - c) / (a - 2.0 * b + c);
    return rate / (static_cast<double>(best) + offset);
}

} // namespace gb::sfx::test
