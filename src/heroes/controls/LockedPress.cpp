/*
 * Answers a press on a locked button with a sound and a fading sideways shake. Pressed saves the
 * resting position in rest_ and starts shake, which moves the button around it each frame; settle
 * puts it back and clears shaking_, whether the shake ends, restarts or is cut off by onDisable.
 */
#include "heroes/controls/LockedPress.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "services/SoundAndMusic.h"

#include <cmath>
#include <numbers>

namespace gb {

void LockedPress::fields(Fields& f) {
    f("lockCover", lockCover)("sound", sound)("distance", distance)("duration", duration)("frequency",
                                                                                          frequency);
}

bool LockedPress::locked() const {
    const GameObject* cover = lockCover.get();
    if (!cover || !cover->activeInHierarchy()) return false;
    const Button* b = gameObject().getComponent<Button>();
    return !b || !b->isInteractable();
}

bool LockedPress::Pressed() {
    if (!locked()) return false;
    if (SoundAndMusic::ins) SoundAndMusic::ins->SelectSound(sound);
    // A second press during the shake starts it again from where it rests.
    if (shaking_) {
        stopRoutine(shaking_);
        settle();
    }
    // Read only after settle(), or a position in mid-swing would become the new rest.
    rest_ = gameObject().localPosition();
    shaking_ = startRoutine(shake());
    return true;
}

void LockedPress::onDisable() {
    settle();
}

void LockedPress::settle() {
    // With no shake running, rest_ may be unset or old, so the position is left alone.
    if (!shaking_) return;
    gameObject().setLocalPosition(rest_);
    shaking_ = {};
}

Routine LockedPress::shake() {
    const World& world = gameObject().world();
    const double start = world.time().unscaledTime;
    const float units = distance / 100; // canvas pixels to canvas-world units
    for (;;) {
        const auto t = static_cast<float>(world.time().unscaledTime - start);
        // Also ends a zero duration before the division below.
        if (t >= duration) break;
        const float fade = 1 - t / duration;
        // With the defaults, 0.15 s in, fade is 0.5 and the swing reaches at most 0.04 of its 0.08
        // units.
        const float dx = units * fade * std::sin(2 * std::numbers::pi_v<float> * frequency * t);
        gameObject().setLocalPosition({rest_.x + dx, rest_.y, rest_.z});
        co_await nextFrame();
    }
    settle();
}

} // namespace gb
