#pragma once
// The look of a skill or restore effect: each time its object is shown it
// grows, fades, travels along its own x axis and spins over `duration`
// seconds of game time (looping if asked). It moves only its own object, so
// it sits on the art child of an effect whose root the hero mirrors and
// places. The colour's alpha goes to a SpriteRenderer on the same object.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace gb {

class EffectMotion : public Component {
    GB_COMPONENT(EffectMotion)
public:
    float duration = 0.5f;
    float scaleFrom = 1, scaleTo = 1; // uniform local scale
    float alphaFrom = 1, alphaTo = 1; // 0..1
    float travel = 0;                 // world units along the local x axis
    float spin = 0;                   // degrees per second
    bool loop = false;
    bool pingPong = false; // a loop that runs back and forth

    void fields(Fields& f) override;
    void onEnable() override;
    void update() override;

private:
    void apply(float t);
    float elapsed_ = 0;
    Vec3 home_{};
    bool haveHome_ = false;
    Color32 baseColor_{};
};

} // namespace gb
