/*
 * Drives an image's fill amount from a clock of unscaled time, which start() sets and update()
 * advances.
 */
#include "menus/gallery/FillSweep.h"

#include "platform/core/World.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace gb {

void FillSweep::start() {
    time_ = std::clamp(phase, 0.f, 1.f) * period;
    apply();
}

void FillSweep::update() {
    time_ += gameObject().world().time().unscaledDeltaTime;
    apply();
}

void FillSweep::apply() {
    Image* img = gameObject().getComponent<Image>();
    if (!img || period <= 0) return;
    const float cycle = period + std::max(0.f, hold);
    // With period 2.5 and hold 0.5 the cycle is 3, so 3.1 wraps to 0.1.
    time_ = std::fmod(time_, cycle);
    img->setFillAmount(std::min(1.f, time_ / period));
}

} // namespace gb
