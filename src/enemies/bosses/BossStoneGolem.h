#pragma once
// The stone golem: a strike, a charge and a jump with a slam. The strike's
// "atk1_skill1" opens its hit volume until the animation's time is up; the
// charge's "atk2_tocbien" opens another, lights the afterimage trail and
// carries it 5 units forward over the charge animation's length (a map edge
// stops the charge, not the animation); "atk3_nhay" leaps 2 forward and 2
// up in 0.5 s and "atk3_xuong" drops it 2 in 0.2 s, leaving a shock effect
// where it lands.

#include "enemies/bosses/Boss.h"

namespace gb {

class BossStoneGolem : public Boss {
    GB_COMPONENT(BossStoneGolem)
public:
    std::string anim_atk3 = "atk 3";
    std::string anim_stand = "stand";
    std::string anim_move2 = "move2";   // no code plays it
    std::string anim_appear = "appear"; // no code plays it
    ObjectRef boxDame1;                 // the strike's hit volume, hidden
    ObjectRef boxDame2;                 // the charge's hit volume, hidden
    TemplateRef fxSkill3;               // the slam's shock effect
    TweenHandle atk2;                   // the charge

    void fields(Fields& f) override;
    const std::string& pauseAnimation() const override { return anim_stand; }

protected:
    int attackCount() const override { return 3; }
    const std::string& attackAnimation(int attack) const override;
    void endAttack(int attack) override;
    void onAnimationEvent(std::string_view event) override;
    TweenHandle* chargeStoppedByMapEdge() override { return &atk2; }
};

} // namespace gb
