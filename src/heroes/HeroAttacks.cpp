// The attack button, the skills, attack animations, the animation events
// and the effect actions their tables share.

#include "battle/context/BattleContext.h"
#include "data/content/SkillTree.h"
#include "data/profile/Profile.h"
#include "heroes/HeroController.h"
#include "platform/core/Random.h"
#include "platform/core/Rounding.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene2d/SkeletonAnimation.h"
#include "platform/tween/Tween.h"
#include "services/SoundAndMusic.h"

#include <cmath>

namespace gb {

// Starts a one-shot attack and locks the hero in it through _atk; update releases the lock and
// resets the time scale once the track is complete. An animation that is already current is
// refused before the lock is taken, so it neither restarts nor holds the hero again.
void HeroController::SetAnimationAtk(std::string_view anim, float time) {
    if (anim == currenAnim) return;
    _atk = true;
    if (SkeletonAnimation* sk = ske.get()) {
        sk->setTimeScale(time);
        sk->setAnimation(0, anim, false);
    }
    currenAnim = anim;
}

void HeroController::NormalAttack() {
    if (_dead || _atk) return;
    SkeletonAnimation* sk = ske.get();
    if (!_ground) {
        // The air attack loops until landing; the first loop holds the hero.
        _atk = true;
        if (sk) sk->setTimeScale(airAttackTimeScale());
        // update clears _atk after the first loop but leaves the box and time scale alone; its
        // ground branch resets both once the hero has landed.
        SetAnimation(atkInAirAnim, true);
        setBox(boxCombo, true);
        return;
    }
    BattleContext* battle = BattleContext::current();
    // Passive heal on attack (the heal row's first skill); not capped.
    if (battle && profile::passiveChosen(PrefStore::current(), heroNumber(), content::kSkillHealOnAttack) &&
        random::range(0, 99) < battle->numbers().XacSuatSkill4) {
        // The bonus is 15 % of Damage, with halves going to the even number: 33 gives 4.95, so 5
        // hp, while 30 gives 4.5, so 4 hp.
        hp += roundHalfEven(battle->numbers().Damage * 15 / 100.0);
        battle->heroHealthChanged(hp);
    }
    // update measures the combo's time limit from this moment, so each accepted ground attack
    // extends it.
    lastClickedTime = static_cast<float>(gameTime().time);
    noOfClicks += 1;
    if (SoundAndMusic::ins) SoundAndMusic::ins->SelectSound(attackSound());
    const int k = noOfClicks;
    if (const float push = comboPush(k); push != 0)
        if (Rigidbody2D* body = rigi.get()) body->addImpulse({push * facing(), 0});
    const std::string& anim = k == 1 ? combo1Anim : k == 2 ? combo2Anim : k == 3 ? combo3Anim : combo4Anim;
    SetAnimationAtk(anim, 2);
    // The fourth step closes the combo, so the next press counts as step 1 again.
    if (noOfClicks == 4) noOfClicks = 0;
}

void HeroController::SkillAttack(int n) {
    // These checks come before the battle is asked, so a press during another attack or in the air
    // never reaches it.
    if (_dead || _atk || !_ground) return;
    // The skill plays whatever the battle answers; without mana it only
    // shows its notice.
    if (BattleContext* battle = BattleContext::current()) battle->skillAsked(n);
    SetAnimationAtk(n == 1 ? skill1Anim : n == 2 ? skill2Anim : skill3Anim, skillTimeScale(n));
}

void HeroController::State_Event(const TrackEntry&, std::string_view event) {
    // Events still arriving from the skeleton after death must not light hit boxes or place
    // effects.
    if (_dead) return;
    onAnimationEvent(event);
}

void HeroController::strikeFeedback() {
    if (SoundAndMusic::ins) SoundAndMusic::ins->SelectSound(8);
    if (BattleContext* battle = BattleContext::current()) battle->strongHitShake();
}

GameObject* HeroController::placeReusableEffect(ObjectRef& instance, const TemplateRef& fx,
                                                const ObjectRef& anchor) {
    const Vec3 a = anchor ? anchor->position() : gameObject().position();
    const Vec3 at{a.x, a.y, -1};
    GameObject* e = instance.get();
    // An object waiting to be destroyed still resolves here, so it is treated as gone and
    // replaced. The rotation is set on creation alone; a reused effect gets just a new position
    // and is shown. The result is null when no object could be made.
    if (!e || e->pendingDestroy()) {
        e = instantiate(fx, at, nullptr);
        instance = e;
        if (e) e->setLocalRotation(0);
        return e;
    }
    e->setPosition(at);
    e->setActive(true);
    return e;
}

void HeroController::mirrorWithHero(GameObject* effect) {
    // Accepts null so that the result of placeReusableEffect can be passed straight in.
    if (!effect) return;
    effect->setLocalScale({facing(), 1, 1});
}

void HeroController::dashTo(Vec3 to) {
    const Vec3 from = gameObject().position();
    const float dx = to.x - from.x, dy = to.y - from.y;
    // Duration is distance over speed: 3 across and 4 up is 5 units, so 0.25 s. Depth does not
    // count towards the distance.
    tween::moveTo(gameObject(), to, std::sqrt(dx * dx + dy * dy) / 20.f);
}

} // namespace gb
