/*
 * Lowers the world's time scale at once and raises it again gradually in real time.
 */
#include "battle/dialogs/TimeSlowMotion.h"

#include "platform/core/World.h"

#include <algorithm>

namespace gb {

void TimeSlowMotion::fields(Fields& f) {
    f("slowDownLength", slowDownLength);
}

void TimeSlowMotion::DoSlowMotion() {
    world().setTimeScale(slowDownFactor);
}

void TimeSlowMotion::update() {
    if (slowDownLength <= 0) return;
    // From 0.1 with a length of 2, full speed is back after 1.8 seconds.
    const float climbed = world().timeScale() + gameTime().unscaledDeltaTime / slowDownLength;
    world().setTimeScale(std::clamp(climbed, 0.f, 1.f));
}

} // namespace gb
