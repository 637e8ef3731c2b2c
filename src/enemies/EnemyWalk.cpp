/*
 * Supplies the walker's attack to the Monster base, which starts it when a sensing line meets the
 * hero. The attack routine only plays animations and waits; the hit volume is opened separately,
 * by the animation's events. Until the routine clears checkAt, the base neither walks nor starts
 * another attack.
 */
#include "enemies/EnemyWalk.h"

#include "platform/core/Fields.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene2d/SkeletonAnimation.h"

namespace gb {
namespace {

constexpr int kSoundAttack = 4;
constexpr float kBoxOpenSeconds = 0.2f;
constexpr float kPauseAfterAttack = 0.5f;

} // namespace

void EnemyWalk::fields(Fields& f) {
    headFields(f, true);
    f("boxDamage", boxDamage)("effectBlood", effectBlood)("effectDie", effectDie);
    sightFields(f);
    f.shown("coroutineAtk", static_cast<int>(coroutineAtk.index));
    f("speedMove", speedMove)("SpeedAtk", SpeedAtk)("hit", hit)("reachSpread", reachSpread);
}

void EnemyWalk::animationsPlayed(std::vector<Use>& out) const {
    Monster::animationsPlayed(out);
    out.push_back({"anim_RetroGrade", anim_RetroGrade});
}

void EnemyWalk::firstFrameDone() {
    setPlaybackRate(speedMove);
}

Routine EnemyWalk::AttackOrMove2() {
    // Rolls 0 to 3: 1, 2 and 3 attack, 0 backs off.
    if (random::range(0, 3) != 0) {
        playSound(kSoundAttack);
        setPlaybackRate(SpeedAtk);
        SetAnimation(anim_Atk, false);
        // The stored length, whatever the playback rate.
        co_await wait(animationLength(anim_Atk));
        setPlaybackRate(speedMove);
        SetAnimation(anim_Idle, true);
        co_await wait(kPauseAfterAttack);
    } else {
        co_await backOff(anim_RetroGrade);
    }
    // The hero may have passed by during the waits, so it turns before checkAt frees the base to
    // act again.
    faceTarget();
    checkAt = false;
}

void EnemyWalk::setPlaybackRate(float rate) {
    if (SkeletonAnimation* s = ske.get()) s->setTimeScale(rate);
}

void EnemyWalk::onAnimationEvent(std::string_view event) {
    if (event == "atk" || event == "atk1" || event == "atk2") startRoutine(TurnOnBoxAtk());
}

// Runs apart from coroutineAtk, so a knock-back that stops the attack does not stop the volume
// from closing.
Routine EnemyWalk::TurnOnBoxAtk() {
    // A sleeping body would not report the volume's contacts.
    if (Rigidbody2D* r = rigi.get()) r->wakeUp();
    setBoxOpen(true);
    co_await wait(kBoxOpenSeconds);
    setBoxOpen(false);
}

} // namespace gb
