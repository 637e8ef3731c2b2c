#include "battle/fx/Bob.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <cmath>

namespace gb {

void Bob::fields(Fields& f) {
    f("amplitude", amplitude)("period", period);
}

void Bob::onEnable() {
    rest_ = written_ = gameObject().localPosition();
    t_ = 0;
    moving_ = true;
}

void Bob::onDisable() {
    // Back to rest, so a hidden object is found where it was laid out.
    if (moving_) gameObject().setLocalPosition(rest_);
    moving_ = false;
}

void Bob::update() {
    // Somebody else moved it (a new layout after the window changed size):
    // rest where they put it.
    const Vec3 now = gameObject().localPosition();
    if (now.x != written_.x || now.y != written_.y || now.z != written_.z) rest_ = rest_ + (now - written_);
    t_ += gameTime().unscaledDeltaTime;
    if (period > 0 && t_ > period) t_ = std::fmod(t_, period);
    const float s = period > 0 ? std::sin(2 * kPi * t_ / period) : 0.f;
    written_ = {rest_.x + amplitude.x * s, rest_.y + amplitude.y * s, rest_.z};
    gameObject().setLocalPosition(written_);
}

} // namespace gb
