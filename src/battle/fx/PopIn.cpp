/*
 * Grows the object from a fraction of its laid-out x and y scale to the whole of it after each
 * enable. awake() has to record that scale before onEnable() first shrinks it, since later steps
 * multiply the record.
 */
#include "battle/fx/PopIn.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/Ease.h"

#include <algorithm>

namespace gb {

void PopIn::fields(Fields& f) {
    f("from", from)("duration", duration);
}

void PopIn::awake() {
    full_ = gameObject().localScale();
}

void PopIn::onEnable() {
    t_ = 0;
    // A duration of zero or less shows full size at once and keeps update() from dividing by zero.
    running_ = duration > 0;
    const float s = running_ ? from : 1.f;
    gameObject().setLocalScale({full_.x * s, full_.y * s, full_.z});
}

void PopIn::update() {
    if (!running_) return;
    t_ += gameTime().unscaledDeltaTime;
    const float k = std::clamp(t_ / duration, 0.f, 1.f);
    const float s = from + (1 - from) * applyEase(Ease::OutBack, k);
    gameObject().setLocalScale({full_.x * s, full_.y * s, full_.z});
    if (k >= 1) running_ = false;
}

} // namespace gb
