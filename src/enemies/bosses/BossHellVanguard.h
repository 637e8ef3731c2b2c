#pragma once
// The hell vanguard: two thrown flames, both from `posSkill1` toward where
// it faces: "atk1" a burning crescent with an impulse of 10, "atk2" a hell
// orb with an impulse of 5, each for 3 s. Map edges do not stop it.

#include "enemies/bosses/Boss.h"

namespace gb {

class BossHellVanguard : public Boss {
    GB_COMPONENT(BossHellVanguard)
public:
    std::string anim_stand = "stand";
    std::string anim_appear = "appear"; // no code plays it
    ObjectRef posSkill1;                // where both flames leave
    ObjectRef posSkill2;                // declared; unused
    TemplateRef fxSkill1, fxSkill2;

    void fields(Fields& f) override;
    const std::string& pauseAnimation() const override { return anim_stand; }

protected:
    int attackCount() const override { return 2; }
    const std::string& attackAnimation(int attack) const override {
        return attack == 0 ? anim_atk1 : anim_atk2;
    }
    void onAnimationEvent(std::string_view event) override;
};

} // namespace gb
