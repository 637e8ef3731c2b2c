/*
 * Animates its object by working out scale, position and alpha afresh from one progress value, so
 * these do not build on the frame before; the spin does add up. onEnable rewinds to the start,
 * update advances the clock and apply writes the result.
 */
#include "heroes/EffectMotion.h"

#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/scene2d/SpriteRenderer.h"
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace gb {

void EffectMotion::fields(Fields& f) {
    f("duration", duration)("scaleFrom", scaleFrom)("scaleTo", scaleTo)("alphaFrom", alphaFrom)("alphaTo",
                                                                                                alphaTo);
    f("travel", travel)("spin", spin)("loop", loop)("pingPong", pingPong);
}

void EffectMotion::onEnable() {
    // Home and colour are read once, before apply first overwrites them; a later reading would
    // pick up a travelled, faded state.
    if (!haveHome_) {
        home_ = gameObject().localPosition();
        if (auto* s = gameObject().getComponent<SpriteRenderer>()) baseColor_ = s->color;
        haveHome_ = true;
    }
    elapsed_ = 0;
    gameObject().setLocalRotation(0);
    apply(0);
}

void EffectMotion::update() {
    const float dt = gameTime().deltaTime;
    elapsed_ += dt;
    float t = duration > 0 ? elapsed_ / duration : 1.f;
    if (loop) {
        const float cycles = std::floor(t);
        t -= cycles;
        // With duration 0.5 and 0.625 s elapsed, t is 1.25: cycle 1 is odd, so the remaining 0.25
        // becomes 0.75.
        if (pingPong && static_cast<long>(cycles) % 2 == 1) t = 1 - t;
    } else {
        t = std::min(t, 1.f);
    }
    if (spin != 0) gameObject().setLocalRotation(gameObject().localRotation() + spin * dt);
    apply(t);
}

void EffectMotion::apply(float t) {
    const float e = applyEase(Ease::OutQuad, t);
    const float s = scaleFrom + (scaleTo - scaleFrom) * e;
    gameObject().setLocalScale({s, s, 1});
    gameObject().setLocalPosition({home_.x + travel * e, home_.y, home_.z});
    if (auto* sprite = gameObject().getComponent<SpriteRenderer>()) {
        // Alpha follows t itself, not the eased e, and scales the sprite's own alpha: 0.5 of 200
        // gives 100.
        const float a = std::clamp(alphaFrom + (alphaTo - alphaFrom) * t, 0.f, 1.f);
        sprite->color = baseColor_;
        sprite->color.a = static_cast<std::uint8_t>(std::lround(a * baseColor_.a));
    }
}

} // namespace gb
