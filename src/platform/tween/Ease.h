#pragma once
// Easing curves: t in [0, 1] to eased progress.

namespace gb {

enum class Ease {
    Linear,
    OutQuad,
    InQuad,
    InOutQuad,
    OutCubic,
    OutBounce,
    OutExpo,
    OutCirc,
    InSine,
    OutBack
};

float applyEase(Ease e, float t);

} // namespace gb
