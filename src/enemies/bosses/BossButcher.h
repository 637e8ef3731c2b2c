#pragma once
// The butcher: a cleaver strike, a breath of fire and a leap with a chop.
// The strikes keep the cleaver's hit volume open for their animation; the
// breath's "atk2_hetlua" shows the fire (the child object `fxSkill2`) until
// the animation's time is up; "atk3_nhay" leaps 2 forward and 2 up over 1 s,
// and nothing of the boss brings it down again. Map edges do not stop it.

#include "enemies/bosses/Boss.h"

namespace gb {

class BossButcher : public Boss {
    GB_COMPONENT(BossButcher)
public:
    std::string anim_atk3 = "atk 3";
    std::string anim_stand = "stand";
    std::string anim_move2 = "move2"; // no code plays it
    ObjectRef posSkill2;              // declared; unused
    ObjectRef boxDame;                // the cleaver's hit volume, hidden
    ObjectRef fxSkill2;               // the fire breath, a hidden child
    TweenHandle atk2tween;            // declared; never made

    void fields(Fields& f) override;
    const std::string& pauseAnimation() const override { return anim_stand; }

protected:
    int attackCount() const override { return 3; }
    const std::string& attackAnimation(int attack) const override;
    void beginAttack(int attack) override;
    void endAttack(int attack) override;
    void onAnimationEvent(std::string_view event) override;
};

} // namespace gb
