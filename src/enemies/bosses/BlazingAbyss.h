#pragma once
// The blazing abyss: it hurls the fire ball it holds, or charges. The throw's
// "atk1" empties the hand (the slot named by `ball`) and sends `fxSkill1`
// from `posSkill1` with an impulse of 40 toward where it faces, for 5 s; the
// ball is back in its hand when the throw animation's time is up. The charge
// opens its hit volume for the length of its animation and carries it 5
// units forward over 2 s, whatever that length; a map edge stops the charge.
// It pauses 1.5 s after either.

#include "enemies/bosses/Boss.h"

namespace gb {

class BlazingAbyss : public Boss {
    GB_COMPONENT(BlazingAbyss)
public:
    std::string anim_stand = "stand";
    std::string anim_appear = "appear"; // no code plays it
    ObjectRef posSkill1;                // where the ball leaves the hand
    ObjectRef boxDameSkill2;            // the charge's hit volume, hidden
    TemplateRef fxSkill1;               // the thrown ball
    std::string ball = "ball";          // the slot holding the ball, and its attachment
    TweenHandle atk2tween;              // the charge

    BlazingAbyss() { anim_atk2 = "atk 3"; }
    void fields(Fields& f) override;
    const std::string& pauseAnimation() const override { return anim_stand; }
    float pauseSeconds() const override { return 1.5f; }

protected:
    int attackCount() const override { return 2; }
    const std::string& attackAnimation(int attack) const override {
        return attack == 0 ? anim_atk1 : anim_atk2;
    }
    void beginAttack(int attack) override;
    void endAttack(int attack) override;
    void onAnimationEvent(std::string_view event) override;
    TweenHandle* chargeStoppedByMapEdge() override { return &atk2tween; }
};

} // namespace gb
