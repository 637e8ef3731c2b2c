#pragma once
// The doom father: three spells, all cast from its animations' events.
// "atk1" strikes where the hero stands at that moment (`fxSkill1`, 1 s);
// "atk2_2" raises an orb at `posSkill2` and "atk2" drops it 2 below that
// point in 0.5 s, where it bursts into `fxSkill22` at the boss (1.5 s);
// "atk3" casts `fxSkill3` at `posSkill3` (1 s). It walks and pauses in one
// animation, "stand + move". Map edges do not stop it.

#include "enemies/bosses/Boss.h"

namespace gb {

class BossDoomFather : public Boss {
    GB_COMPONENT(BossDoomFather)
public:
    std::string anim_atk3 = "atk 3";
    ObjectRef posSkill2; // where the orb rises
    ObjectRef posSkill3; // where the third spell is cast
    TemplateRef fxSkill1, fxSkill21, fxSkill22, fxSkill3;
    ObjectRef objSkill2; // the orb, then its burst, while it exists

    BossDoomFather() { anim_move = "stand + move"; }
    void fields(Fields& f) override;
    const std::string& pauseAnimation() const override { return anim_move; }

protected:
    int attackCount() const override { return 3; }
    const std::string& attackAnimation(int attack) const override;
    void onAnimationEvent(std::string_view event) override;

private:
    void dropOrb();
};

} // namespace gb
