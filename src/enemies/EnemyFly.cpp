#include "enemies/EnemyFly.h"

#include "enemies/EnemyRules.h"
#include "platform/core/Fields.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/World.h"
#include "services/EventDispatcher.h"

namespace gb {
namespace {

constexpr float kBobLowest = -0.36f;
constexpr float kBobSeconds = 1;
constexpr float kSummonImpulse = 10;
constexpr float kThrowImpulse = 15;
constexpr float kPauseAfterAttack = 2;
constexpr float kPauseAfterHealing = 3;
// Objects kept ready for each summoner that joins the battle.
constexpr int kSummonsReady = 2;

} // namespace

void EnemyFly::fields(Fields& f) {
    headFields(f, false);
    f("boxDamage", boxDamage)("effectBlood", effectBlood)("effectDie", effectDie)("ObSummon", ObSummon);
    sightFields(f);
    f("posSummon", posSummon);
    f.shown("coroutineAtk", static_cast<int>(coroutineAtk.index));
    f("loai", loai).shown("moveTween", static_cast<int>(moveTween.index()));
    f("followThroughPosition", followThroughPosition)("ObInstan", ObInstan)("hit", hit)("reachSpread",
                                                                                        reachSpread);
}

void EnemyFly::awake() {
    Monster::awake();
    moveTween = {}; // its bobbing starts on its first frame
}

void EnemyFly::firstFrameDone() {
    moveLoop();
    if (loai == Loai::summon || loai == Loai::summon2) pool::reserve(ObSummon, kSummonsReady * 2);
}

void EnemyFly::moveLoop() {
    moveTween = tween::moveY(gameObject(), kBobLowest, kBobSeconds).yoyoForever();
}

void EnemyFly::CheckDirection() {
    faceTarget();
}

Routine EnemyFly::AttackOrMove2() {
    const float d = animationLength(anim_Atk);
    switch (loai) {
    case Loai::summon:
        if (GameObject* at = posSummon.get()) ObInstan = ObjectRef(pool::take(ObSummon, at->position(), at));
        SetAnimation(anim_Atk, false);
        co_await wait(d);
        SetAnimation(anim_Idle, true);
        co_await wait(kPauseAfterAttack);
        break;
    case Loai::plunge:
        co_await dive(d);
        break;
    case Loai::buff:
        // Every walker and mutant on the field hears it.
        Observer::EventDispatcherExtension::PostEvent(*this, Observer::EventID::OnHealing);
        SetAnimation(anim_Atk, false);
        co_await wait(d);
        faceTarget();
        SetAnimation(anim_Idle, true);
        co_await wait(kPauseAfterHealing);
        break;
    case Loai::summon2:
        SetAnimation(anim_Atk, false);
        co_await wait(d);
        SetAnimation(anim_Idle, true);
        co_await wait(kPauseAfterAttack);
        break;
    }
    // The summoning kinds end without turning.
    checkAt = false;
}

Routine EnemyFly::dive(float d) {
    moveTween.pause();
    GameObject& self = gameObject();
    const GameObject* hero = Target.get();
    const Vec3 here = self.position();
    const Vec3 divePoint = hero ? hero->position() : here;
    // The mirror of where it flies from, through the dive point, at its height.
    followThroughPosition = {2 * divePoint.x - here.x, here.y};
    // A copy of its second child marks where the dive comes out; this never
    // removes it (the marker's own template says how long it shows).
    if (const GameObject* marker = self.child(1))
        enemy::spawnAt(TemplateRef{marker->templateName()}, {followThroughPosition, 0});
    tween::moveTo(self, {divePoint.x, divePoint.y, 0}, d / 2).onComplete([this, d] {
        tween::moveTo(gameObject(), {followThroughPosition, 0}, d / 2);
        setBoxOpen(false);
    });
    SetAnimation(anim_Atk, false);
    co_await wait(d);
    moveTween.resume();
    CheckDirection();
    SetAnimation(anim_Idle, true);
    co_await wait(kPauseAfterAttack);
}

void EnemyFly::onAnimationEvent(std::string_view event) {
    if (event != "atk") return;
    switch (loai) {
    case Loai::summon:
        // Skipped when what it summoned is gone already.
        fling(ObInstan.get(), kSummonImpulse);
        break;
    case Loai::plunge:
        setBoxOpen(true);
        break;
    case Loai::summon2:
        if (GameObject* at = posSummon.get()) {
            ObInstan = ObjectRef(enemy::spawnAt(ObSummon, at->position()));
            fling(ObInstan.get(), kThrowImpulse);
        }
        break;
    case Loai::buff:
        break;
    }
}

void EnemyFly::fling(GameObject* o, float impulse) {
    const GameObject* from = posSummon.get();
    const GameObject* hero = Target.get();
    if (!o || !from || !hero) return;
    const Vec2 way = enemy::directionTo(from->position().xy(), hero->position().xy());
    if (!o->parent())
        enemy::pointProjectile(o, way.x > 0 ? -1.f : 1.f); // a summoned one turns with the flier
    enemy::push(o, way * impulse);
}

void EnemyFly::attackCutShort() {
    // Whatever it summoned or threw last goes, even one already flying.
    if (GameObject* o = ObInstan.get()) pool::give(*o);
}

} // namespace gb
