/*
 * Carries out a strike, a charge and a leap with a slam as the animation chosen by Boss::Attack
 * fires its events. Events switch the hit volumes and the afterimage on and endAttack switches
 * them off, while tweens do the moving. The charge's tween is kept in atk2 so that Boss can kill
 * it at a map edge.
 */
#include "enemies/bosses/BossStoneGolem.h"

#include "enemies/EnemyRules.h"
#include "platform/core/Fields.h"
#include "platform/core/ObjectPool.h"
#include "platform/scene2d/SkeletonAnimation.h"

namespace gb {
namespace {

constexpr float kChargeDistance = 5;
constexpr float kJumpForward = 2, kJumpUp = 2, kJumpSeconds = 0.5f;
constexpr float kSlamDrop = 2, kSlamSeconds = 0.2f;
constexpr float kShockSeconds = 2;

} // namespace

void BossStoneGolem::fields(Fields& f) {
    f("anim_atk1", anim_atk1)("anim_atk2", anim_atk2)("anim_atk3", anim_atk3)("anim_stand", anim_stand);
    f("anim_move", anim_move)("anim_move2", anim_move2)("anim_appear", anim_appear);
    bodyFields(f);
    f("boxDame1", boxDame1)("boxDame2", boxDame2)("effectDie", effectDie)("effectBlood", effectBlood);
    f("fxSkill3", fxSkill3)("Target", Target).shown("atk2", static_cast<int>(atk2.index()));
    f.shown("coroutineAtk", static_cast<int>(coroutineAtk.index));
}

const std::string& BossStoneGolem::attackAnimation(int attack) const {
    return attack == 0 ? anim_atk1 : attack == 1 ? anim_atk2 : anim_atk3;
}

void BossStoneGolem::endAttack(int attack) {
    // Attack 2 has no branch here, as its shock effect returns to the pool on its own timer.
    if (attack == 0) show(boxDame1, false);
    if (attack == 1) {
        show(boxDame2, false);
        if (SkeletonAnimation* s = ske.get()) s->setAfterimage(false);
    }
}

void BossStoneGolem::onAnimationEvent(std::string_view event) {
    GameObject& self = gameObject();
    if (event == "atk1_skill1") {
        show(boxDame1, true);
    } else if (event == "atk2_tocbien") {
        show(boxDame2, true);
        if (SkeletonAnimation* s = ske.get()) s->setAfterimage(true);
        // The distance is fixed but the time follows the animation, so a longer animation means a
        // slower charge: 5 units over 2 s average 2.5 units per second.
        atk2 = charge(kChargeDistance, animationLength(anim_atk2), Ease::OutCirc);
    } else if (event == "atk3_nhay") {
        const Vec3 p = self.position();
        tween::moveTo(self, {p.x + forward() * kJumpForward, p.y + kJumpUp, 0}, kJumpSeconds)
            .ease(Ease::OutCirc);
    } else if (event == "atk3_xuong") {
        // Measured from the height at the moment of the event. A leap from y 0 that has finished
        // is at 2, and the drop brings it back to 0.
        tween::moveY(self, self.position().y - kSlamDrop, kSlamSeconds).onComplete([this] {
            // The shock is where the boss lands, not where it leapt from.
            if (GameObject* shock = enemy::spawnAt(fxSkill3, gameObject().position()))
                pool::give(*shock, kShockSeconds);
        });
    }
}

} // namespace gb
