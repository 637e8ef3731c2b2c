/*
 * Runs an advert's countdown on unscaled time and reports its end and its closing through two
 * callbacks. The first update fills remaining_ from seconds, frame times are subtracted until it
 * reaches zero, and the label and fill are redrawn along the way. Close can come from a message or
 * from the countdown.
 */
#include "services/ads/AdOverlay.h"

#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace gb {

AdOverlay::AdOverlay() {
    onMessage("Close", [this] { Close(); });
}

void AdOverlay::fields(Fields& f) {
    f("seconds", seconds)("closesItself", closesItself)("countdown", countdown)("progress", progress)("card",
                                                                                                      card);
    f.shown("remaining", remaining_);
}

void AdOverlay::start() {
    if (GameObject* c = card.get(); c && TweenSystem::of(world())) {
        c->setLocalScale({0.85f, 0.85f, 1});
        tween::scaleTo(*c, {1, 1, 1}, 0.25f).ease(Ease::OutBack).realtime();
    }
}

void AdOverlay::show() {
    // Rounded up, so 1.2 seconds left reads 2 and the label empties only at zero.
    const int whole = static_cast<int>(std::ceil(remaining_));
    if (GameObject* c = countdown.get())
        if (auto* t = c->getComponent<Text>()) t->setText(whole > 0 ? std::to_string(whole) : "");
    if (GameObject* p = progress.get()) {
        // With seconds 2 and 0.5 left the fill is 0.75; a duration of zero counts as full, which
        // avoids the division.
        if (auto* img = p->getComponent<Image>())
            img->setFillAmount(seconds > 0 ? 1 - remaining_ / seconds : 1);
    }
}

void AdOverlay::update() {
    if (closed_) return;
    // The initial -1 marks a countdown not yet begun, so seconds can still be set until the first
    // update.
    if (remaining_ < 0) remaining_ = seconds;
    if (!ended_) {
        remaining_ -= world().time().unscaledDeltaTime;
        if (remaining_ <= 0) {
            remaining_ = 0;
            ended_ = true;
            // Called before Close, so a listener knows the countdown has ended by the time onClose
            // reaches it.
            if (onCountdownEnd) onCountdownEnd();
            if (closesItself) Close();
        }
    }
    show();
}

void AdOverlay::Close() {
    if (closed_) return;
    // Set before the callback, so a second Close, even one made inside onClose, does nothing.
    closed_ = true;
    world().destroy(&gameObject());
    if (onClose) onClose();
}

} // namespace gb
