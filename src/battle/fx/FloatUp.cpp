/*
 * Drives a number's place, size and opacity from the game time elapsed since it was shown. begin()
 * fixes the start point, base scale, lane and drift; apply() works everything out from those and
 * the elapsed time, so no rounding carries from frame to frame. The first showing begins in
 * start(), later ones in the update after onEnable().
 */
#include "battle/fx/FloatUp.h"

#include "battle/fx/NumberLanes.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene2d/TextRenderer.h"
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace gb {

void FloatUp::fields(Fields& f) {
    f("duration", duration)("rise", rise)("drift", drift)("laneStep", laneStep)("laneShift", laneShift);
    f("popScale", popScale)("popTime", popTime)("fadeTime", fadeTime);
}

void FloatUp::start() {
    if (auto* text = gameObject().getComponentInChildren<TextRenderer>()) {
        text_ = text->refAs(text);
        alpha_ = text->color.a;
    }
    started_ = true;
    begin();
}

void FloatUp::onEnable() {
    // Before start() there is no remembered alpha to restore, and start() begins the motion
    // itself.
    if (!started_) return;
    // Back from its pool: seen as it was first, until its next update starts it over where the
    // battle has put it by then.
    again_ = true;
    if (TextRenderer* t = text_.get()) t->color.a = alpha_;
}

void FloatUp::begin() {
    elapsed_ = 0;
    origin_ = gameObject().position();
    baseScale_ = gameObject().localScale();
    const GameTime& t = gameTime();
    lane_ = numberLanes::claim(world(), t.time, origin_.xy());
    // Lanes 1, 2, 3, 4... sit right, left, further right, further left.
    const int pairIndex = (lane_ + 1) / 2; // 0, 1, 1, 2, 2...
    const auto pair = static_cast<float>(pairIndex);
    const float side = lane_ % 2 == 1 ? 1.f : -1.f;
    // With the default steps lane 3 goes 2 x 0.3 = 0.6 right and 3 x 0.55 = 1.65 up; lane 0 stays
    // at the spawn point.
    fanOffset_ = {side * pair * laneShift, static_cast<float>(lane_) * laneStep};
    const auto cell = [](float v) { return static_cast<std::int64_t>(std::lround(v * 64)); };
    // The lane is part of the key, so numbers from one spot in one frame can drift differently.
    sideways_ = drift * cosmeticJitter(t.frameCount * 64 + lane_, cell(origin_.x), cell(origin_.y));
    apply();
}

void FloatUp::update() {
    if (again_) {
        again_ = false;
        begin();
        return;
    }
    elapsed_ += gameTime().deltaTime;
    apply();
}

void FloatUp::apply() {
    const float k = duration > 0 ? std::clamp(elapsed_ / duration, 0.f, 1.f) : 1.f;
    const float e = applyEase(Ease::OutCubic, k);
    gameObject().setPosition(
        {origin_.x + fanOffset_.x + sideways_ * e, origin_.y + fanOffset_.y + rise * e, origin_.z});

    const float pop = popTime > 0 ? std::clamp(elapsed_ / popTime, 0.f, 1.f) : 1.f;
    // OutBack overshoots, so the scale falls from popScale to slightly under 1 before it settles.
    const float s = popScale + (1 - popScale) * applyEase(Ease::OutBack, pop);
    gameObject().setLocalScale({baseScale_.x * s, baseScale_.y * s, baseScale_.z});

    if (TextRenderer* t = text_.get()) {
        const float left = duration - elapsed_;
        const float a = fadeTime > 0 ? std::clamp(left / fadeTime, 0.f, 1.f) : (left > 0 ? 1.f : 0.f);
        // Scaled from the remembered alpha, not the current one, or the fade would compound each
        // frame.
        t->color.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(alpha_) * a));
    }
}

} // namespace gb
