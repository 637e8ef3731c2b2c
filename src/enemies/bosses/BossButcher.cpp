/*
 * Switches a hit volume and a fire effect on and off around the animation that Boss::Attack plays.
 * Attacks 0 and 2 open boxDame before the animation starts, attack 1 leaves fxSkill2 to an
 * animation event, and endAttack hides whichever of the two belongs to the attack.
 */
#include "enemies/bosses/BossButcher.h"

#include "platform/core/Fields.h"

namespace gb {
namespace {

constexpr float kJumpForward = 2, kJumpUp = 2, kJumpSeconds = 1;

} // namespace

void BossButcher::fields(Fields& f) {
    f("anim_atk1", anim_atk1)("anim_atk2", anim_atk2)("anim_atk3", anim_atk3)("anim_stand", anim_stand);
    f("anim_move", anim_move)("anim_move2", anim_move2);
    bodyFields(f);
    f("posSkill2", posSkill2)("boxDame", boxDame)("effectDie", effectDie)("effectBlood", effectBlood);
    f("fxSkill2", fxSkill2)("Target", Target);
    f.shown("coroutineAtk", static_cast<int>(coroutineAtk.index))
        .shown("atk2tween", static_cast<int>(atk2tween.index()));
}

const std::string& BossButcher::attackAnimation(int attack) const {
    return attack == 0 ? anim_atk1 : attack == 1 ? anim_atk2 : anim_atk3;
}

void BossButcher::beginAttack(int attack) {
    if (attack != 1) show(boxDame, true);
}

void BossButcher::endAttack(int attack) {
    show(attack == 1 ? fxSkill2 : boxDame, false);
}

void BossButcher::onAnimationEvent(std::string_view event) {
    if (event == "atk1_skill" || event == "atk3_chemxuong") {
        show(boxDame, true);
    } else if (event == "atk2_hetlua") {
        show(fxSkill2, true);
    } else if (event == "atk3_nhay") {
        GameObject& self = gameObject();
        const Vec3 p = self.position();
        // The goal is fixed when the event fires: from x 4, y 1, facing left, it is x 4 + (-1) * 2
        // = 2 and y 3, with z brought to 0.
        tween::moveTo(self, {p.x + forward() * kJumpForward, p.y + kJumpUp, 0}, kJumpSeconds)
            .ease(Ease::OutCirc);
    }
}

} // namespace gb
