/*
 * Supplies the two attacks that Boss::Attack chooses between. The throw is spread over three
 * hooks: beginAttack reserves a projectile in the pool, the animation event releases it, and
 * endAttack puts the ball attachment back. The charge starts at once in beginAttack and leaves its
 * tween in atk2tween, where Boss finds it when a map edge is touched.
 */
#include "enemies/bosses/BlazingAbyss.h"

#include "platform/core/Fields.h"
#include "platform/core/ObjectPool.h"
#include "platform/scene2d/SkeletonAnimation.h"

namespace gb {
namespace {

constexpr float kThrowImpulse = 40;
constexpr float kBallSeconds = 5;
constexpr float kChargeDistance = 5;
constexpr float kChargeSeconds = 2;

} // namespace

void BlazingAbyss::fields(Fields& f) {
    f("anim_atk1", anim_atk1)("anim_atk2", anim_atk2)("anim_stand", anim_stand)("anim_move", anim_move);
    f("anim_appear", anim_appear);
    bodyFields(f);
    f("posSkill1", posSkill1)("boxDameSkill2", boxDameSkill2)("effectDie", effectDie)("effectBlood",
                                                                                      effectBlood);
    f("fxSkill1", fxSkill1)("Target", Target)("ball", ball);
    f.shown("coroutineAtk", static_cast<int>(coroutineAtk.index))
        .shown("atk2tween", static_cast<int>(atk2tween.index()));
}

void BlazingAbyss::beginAttack(int attack) {
    if (attack == 0) {
        pool::reserve(fxSkill1, 1);
        return;
    }
    show(boxDameSkill2, true);
    // With a map edge ahead, charge returns a tween it has already killed; the hit volume and the
    // animation still run, on the spot.
    atk2tween = charge(kChargeDistance, kChargeSeconds, Ease::OutQuad);
}

void BlazingAbyss::endAttack(int attack) {
    if (attack == 0) {
        if (SkeletonAnimation* s = ske.get()) s->setAttachment(ball, ball);
    } else {
        show(boxDameSkill2, false);
    }
}

void BlazingAbyss::onAnimationEvent(std::string_view event) {
    if (event != "atk1") return;
    if (SkeletonAnimation* s = ske.get()) s->setAttachment(ball, "");
    shootForward(fxSkill1, posSkill1, kThrowImpulse, kBallSeconds);
}

} // namespace gb
