#pragma once
// "Round" in the game's rules: to the nearest integer, halves to the even
// neighbour (2.5 -> 2, 3.5 -> 4), the way the combat numbers were tuned.

#include <cmath>

namespace gb {

inline int roundHalfEven(double v) {
    const double r = std::round(v);
    if (std::fabs(v - std::trunc(v)) == 0.5) return static_cast<int>(2.0 * std::round(v / 2.0));
    return static_cast<int>(r);
}

// Single-precision variant: the value is first held as a float, as the
// rules compute several numbers in single precision.
inline int roundHalfEvenF(float v) {
    return roundHalfEven(static_cast<double>(v));
}

} // namespace gb
