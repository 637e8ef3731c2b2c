#pragma once
// The motion of a floating damage number: it pops in, rises and drifts a
// little while it eases out, then fades during its last moments. It runs on
// game time, so a number stays put while the game is paused. The text is the
// first TextRenderer at or below the object.
//
// Numbers of one moment fan out so that each stays legible: a number spawned
// close to others that are still fresh takes the next free lane
// (numberLanes), which lifts it by `laneStep` and sets it aside by
// `laneShift`, alternately right and left, and each drifts sideways by its
// own repeatable amount of up to `drift`. The spawn point itself is left
// where the battle put it.
//
// A number can be shown again from a pool: each time it is enabled it starts
// over from where it then stands.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gb {

class TextRenderer;

class FloatUp : public Component {
    GB_COMPONENT(FloatUp)
public:
    float duration = 1;     // seconds of the whole motion
    float rise = 1.2f;      // world units up
    float drift = 0.25f;    // at most this many world units sideways
    float laneStep = 0.55f; // world units between stacked numbers
    float laneShift = 0.3f; // sideways step of each lane pair
    float popScale = 1.6f;  // scale at the start, settling to 1
    float popTime = 0.15f;  // seconds to settle
    float fadeTime = 0.3f;  // seconds of fading at the end

    void fields(Fields& f) override;
    void start() override;
    void onEnable() override;
    void update() override;

    int lane() const { return lane_; }

private:
    Vec3 origin_{};
    Vec3 baseScale_{1, 1, 1};
    Vec2 fanOffset_{};
    float elapsed_ = 0;
    float sideways_ = 0; // this number's drift
    int lane_ = 0;
    std::uint8_t alpha_ = 255;
    ComponentRef<TextRenderer> text_;
    bool started_ = false;
    bool again_ = false; // shown again: starts over on its next update
    void begin();
    void apply();
};

} // namespace gb
