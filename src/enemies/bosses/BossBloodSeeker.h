#pragma once
// The blood seeker: three attacks whose blows are all in its animations and
// the hit boxes they carry; the second also shows its blood nova (the child
// object `fxSkill2`) for the animation's length. It pauses in its walking
// animation without moving. No animation event has an effect and map edges
// do not stop it.

#include "enemies/bosses/Boss.h"

namespace gb {

class BossBloodSeeker : public Boss {
    GB_COMPONENT(BossBloodSeeker)
public:
    std::string anim_atk3 = "atk 3";
    std::string anim_stand = "stand"; // declared; no code plays it
    ObjectRef posSkill3;              // declared; unused
    TemplateRef fxSkill1;             // declared; unused
    ObjectRef fxSkill2;               // the blood nova, a hidden child
    TemplateRef fxSkill3;             // declared; unused
    ObjectRef objSkill2;              // declared; unused

    void fields(Fields& f) override;
    const std::string& pauseAnimation() const override { return anim_move; }
    // Tweens its world y to 0 over 0.5 s; nothing calls it.
    void move_tween();

protected:
    int attackCount() const override { return 3; }
    const std::string& attackAnimation(int attack) const override;
    void beginAttack(int attack) override;
    void endAttack(int attack) override;
    void onAnimationEvent(std::string_view) override {}
};

} // namespace gb
