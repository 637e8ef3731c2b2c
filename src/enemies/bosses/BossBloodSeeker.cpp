/*
 * Maps the three attack indices to their animations and, for index 1 only, shows fxSkill2 while
 * Boss::Attack plays that animation. The other two attacks need no preparation or clean-up here.
 */
#include "enemies/bosses/BossBloodSeeker.h"

#include "platform/core/Fields.h"

namespace gb {

void BossBloodSeeker::fields(Fields& f) {
    f("anim_atk1", anim_atk1)("anim_atk2", anim_atk2)("anim_atk3", anim_atk3)("anim_move", anim_move);
    f("anim_stand", anim_stand);
    bodyFields(f);
    f("posSkill3", posSkill3)("effectDie", effectDie)("effectBlood", effectBlood)("fxSkill1", fxSkill1);
    f("fxSkill2", fxSkill2)("fxSkill3", fxSkill3)("Target", Target)("objSkill2", objSkill2);
    f.shown("coroutineAtk", static_cast<int>(coroutineAtk.index));
}

void BossBloodSeeker::move_tween() {
    tween::moveY(gameObject(), 0, 0.5f);
}

const std::string& BossBloodSeeker::attackAnimation(int attack) const {
    // Boss::Attack passes 0 to 2, so the last branch stands for index 2.
    return attack == 0 ? anim_atk1 : attack == 1 ? anim_atk2 : anim_atk3;
}

void BossBloodSeeker::beginAttack(int attack) {
    if (attack == 1) show(fxSkill2, true);
}

void BossBloodSeeker::endAttack(int attack) {
    if (attack == 1) show(fxSkill2, false);
}

} // namespace gb
