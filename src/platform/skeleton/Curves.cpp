/*
 * Turns a curve name into its CurveType by exact, case-sensitive comparison; "Linear" or an empty
 * name gives nullopt, not a default.
 */
#include "platform/skeleton/Curves.h"

namespace gb {

std::optional<CurveType> parseCurve(std::string_view name) {
    if (name == "linear") return CurveType::Linear;
    if (name == "stepped") return CurveType::Stepped;
    if (name == "easeIn") return CurveType::EaseIn;
    if (name == "easeOut") return CurveType::EaseOut;
    if (name == "easeInOut") return CurveType::EaseInOut;
    return std::nullopt;
}

} // namespace gb
