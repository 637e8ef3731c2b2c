#pragma once
// The motion of a floating damage number: it pops in, rises and drifts a
// little while it eases out, then fades during its last moments. It runs on
// game time, so a number stays put while the game is paused. The text is the
// first TextRenderer at or below the object.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gb {

class TextRenderer;

class FloatUp : public Component {
    GB_COMPONENT(FloatUp)
public:
    float duration = 1;    // seconds of the whole motion
    float rise = 1.2f;     // world units up
    float drift = 0.25f;   // world units sideways, alternating left and right
    float popScale = 1.6f; // scale at the start, settling to 1
    float popTime = 0.15f; // seconds to settle
    float fadeTime = 0.3f; // seconds of fading at the end

    void fields(Fields& f) override;
    void start() override;
    void update() override;

private:
    Vec3 origin_{};
    Vec3 baseScale_{1, 1, 1};
    float elapsed_ = 0;
    float side_ = 1;
    std::uint8_t alpha_ = 255;
    ComponentRef<TextRenderer> text_;
    void apply();
};

} // namespace gb
