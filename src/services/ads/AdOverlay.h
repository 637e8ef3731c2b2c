#pragma once
// The desktop's stand-in for an advert on screen: a canvas over everything
// that counts down in real time (it runs while the game is paused) and closes
// by its close button, by a click anywhere when it is a full-screen card, or
// by itself when its time is up if it says so. The ad service that shows it
// hears when the countdown ends and when it closes.

#include "platform/core/Component.h"

#include <functional>

namespace gb {

class AdOverlay : public Component {
    GB_COMPONENT(AdOverlay)
public:
    float seconds = 2;        // real time of the countdown
    bool closesItself = true; // closes when the countdown ends (the full-screen card)
    ObjectRef countdown;      // label with the seconds left, optional
    ObjectRef progress;       // image filled as time passes, optional
    ObjectRef card;           // grows in as the overlay opens, optional

    std::function<void()> onCountdownEnd;
    std::function<void()> onClose;

    AdOverlay();
    void fields(Fields& f) override;
    void start() override;
    void update() override;

    void Close();
    float remaining() const { return remaining_; }

private:
    void show();
    float remaining_ = -1;
    bool ended_ = false;
    bool closed_ = false;
};

} // namespace gb
