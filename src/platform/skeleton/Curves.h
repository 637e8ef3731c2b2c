#pragma once
// Interpolation curves between two animation keys.

#include <cstdint>
#include <optional>
#include <string_view>

namespace gb {

enum class CurveType : std::uint8_t { Linear, Stepped, EaseIn, EaseOut, EaseInOut };

// "linear", "stepped", "easeIn", "easeOut", "easeInOut"; nullopt for anything else.
std::optional<CurveType> parseCurve(std::string_view name);

// Maps the fraction t in [0, 1] of the way between two keys to the fraction
// of the value change. Stepped holds the first key's value until the next key.
constexpr float applyCurve(CurveType curve, float t) {
    switch (curve) {
    case CurveType::Linear:
        return t;
    case CurveType::Stepped:
        return 0.f;
    case CurveType::EaseIn:
        return t * t;
    case CurveType::EaseOut:
        return t * (2.f - t);
    case CurveType::EaseInOut:
        return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
    }
    return t;
}

} // namespace gb
