#include "battle/fx/FloatUp.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene2d/TextRenderer.h"
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace gb {
namespace {
// Numbers that come out together lean alternately left and right.
int g_nextSide = 0;
} // namespace

void FloatUp::fields(Fields& f) {
    f("duration", duration)("rise", rise)("drift", drift)("popScale",
                                                          popScale)("popTime", popTime)("fadeTime", fadeTime);
}

void FloatUp::start() {
    origin_ = gameObject().position();
    baseScale_ = gameObject().localScale();
    side_ = (g_nextSide++ % 2 == 0) ? 1.f : -1.f;
    if (auto* t = gameObject().getComponentInChildren<TextRenderer>()) {
        text_ = t->refAs(t);
        alpha_ = t->color.a;
    }
    apply();
}

void FloatUp::update() {
    elapsed_ += gameTime().deltaTime;
    apply();
}

void FloatUp::apply() {
    const float k = duration > 0 ? std::clamp(elapsed_ / duration, 0.f, 1.f) : 1.f;
    const float e = applyEase(Ease::OutCubic, k);
    gameObject().setPosition({origin_.x + side_ * drift * e, origin_.y + rise * e, origin_.z});

    const float pop = popTime > 0 ? std::clamp(elapsed_ / popTime, 0.f, 1.f) : 1.f;
    const float s = popScale + (1 - popScale) * applyEase(Ease::OutBack, pop);
    gameObject().setLocalScale({baseScale_.x * s, baseScale_.y * s, baseScale_.z});

    if (TextRenderer* t = text_.get()) {
        const float left = duration - elapsed_;
        const float a = fadeTime > 0 ? std::clamp(left / fadeTime, 0.f, 1.f) : (left > 0 ? 1.f : 0.f);
        t->color.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(alpha_) * a));
    }
}

} // namespace gb
