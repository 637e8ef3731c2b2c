/*
 * Maps linear progress to eased progress, one formula per curve. Inputs at or beyond 0 and 1
 * return early, so each curve starts and ends exactly, though OutBack passes 1 on the way.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace gb {

float applyEase(Ease e, float t) {
    if (t <= 0) return 0;
    // Without this, OutExpo would stop at 1 - 1/1024.
    if (t >= 1) return 1;
    switch (e) {
    case Ease::Linear:
        return t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InQuad:
        return t * t;
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.f);
    case Ease::OutBounce: {
        // n is d * d, so neighbouring arcs meet at 1: at t = 2 / d the second gives 0.25 + 0.75,
        // the third 0.0625 + 0.9375.
        const float n = 7.5625f, d = 2.75f;
        if (t < 1 / d) return n * t * t;
        if (t < 2 / d) {
            t -= 1.5f / d;
            return n * t * t + 0.75f;
        }
        if (t < 2.5f / d) {
            t -= 2.25f / d;
            return n * t * t + 0.9375f;
        }
        t -= 2.625f / d;
        return n * t * t + 0.984375f;
    }
    case Ease::OutExpo:
        return 1 - std::pow(2.f, -10 * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InSine:
        return 1 - std::cos(t * 3.14159265f / 2);
    case Ease::OutBack: {
        const float c1 = 1.70158f, c3 = c1 + 1;
        return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
    }
    }
    return t;
}

} // namespace gb
