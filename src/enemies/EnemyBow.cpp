/*
 * Runs the ranged monster's turn: a random draw picks between backing off and an attack timed by
 * the length of its animation. The routine only plays and waits; the shots come from the
 * animation's events, which reach shoot() through onAnimationEvent() while the routine is
 * suspended. The fire kind instead has its flame switched on and off by the routine itself.
 */
#include "enemies/EnemyBow.h"

#include "enemies/EnemyRules.h"
#include "platform/core/Fields.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"

namespace gb {
namespace {

constexpr float kPush = 20;
constexpr float kPauseAfterShot = 0.5f;
// The flame goes out this long before the attack animation ends, then the
// mage stands for kPauseAfterFire.
constexpr float kFireOutEarly = 0.4f;
constexpr float kPauseAfterFire = 2;
// Shots kept ready for each archer that joins the battle.
constexpr int kShotsReady = 3;

} // namespace

void EnemyBow::fields(Fields& f) {
    headFields(f, true);
    f("posShoot", posShoot)("posShoot2", posShoot2)("effectBlood", effectBlood)("effectDie", effectDie);
    f("arrow", arrow);
    sightFields(f);
    f.shown("coroutineAtk", static_cast<int>(coroutineAtk.index));
    f("loai", loai)("obj", obj)("hit", hit)("reachSpread", reachSpread);
}

void EnemyBow::animationsPlayed(std::vector<Use>& out) const {
    Monster::animationsPlayed(out);
    out.push_back({"anim_RetroGrade", anim_RetroGrade});
}

// The fire kind's flame is a child of the monster, so no shots are reserved for it.
void EnemyBow::firstFrameDone() {
    if (loai != Loai::fire) pool::reserve(arrow, kShotsReady * 2);
}

Routine EnemyBow::AttackOrMove2() {
    if (random::range(0, 8) == 0) {
        co_await backOff(anim_RetroGrade);
    } else {
        const float d = animationLength(anim_Atk);
        SetAnimation(anim_Atk, false);
        if (loai == Loai::fire) {
            showFire(true);
            // The two waits add up to the whole animation: at 1.2 seconds the flame burns for 0.8
            // and is out for the last 0.4, then the 2 second pause follows.
            co_await wait(d - kFireOutEarly);
            showFire(false);
            co_await wait(kFireOutEarly);
            SetAnimation(anim_Idle, true);
            co_await wait(kPauseAfterFire);
        } else {
            co_await wait(d);
            SetAnimation(anim_Idle, true);
            co_await wait(kPauseAfterShot);
        }
    }
    faceTarget();
    // Cleared last, after every wait, on both the attack and the retreat.
    checkAt = false;
}

// The flame must stay the first child in the template; with no child the attack keeps its timing
// and shows nothing.
void EnemyBow::showFire(bool shown) {
    GameObject* flame = gameObject().child(0);
    if (!flame) return;
    // A sleeping body would not report the flame's first touch.
    if (shown)
        if (Rigidbody2D* r = rigi.get()) r->wakeUp();
    flame->setActive(shown);
}

void EnemyBow::onAnimationEvent(std::string_view event) {
    if (event == "Tenban_atk" || event == "atk_ban") {
        shoot(posShoot, false); // an arrow flies its own arc
    } else if (event == "atk") {
        if (loai != Loai::fire) shoot(posShoot, true);
    } else if (event == "atk1") {
        shoot(posShoot, true);
    } else if (event == "atk2") {
        shoot(posShoot2, true);
    }
}

void EnemyBow::shoot(const ObjectRef& muzzle, bool pushed) {
    const GameObject* from = muzzle.get();
    // Without a muzzle nothing is spawned and obj keeps the previous shot.
    if (!from) return;
    GameObject* shot = enemy::spawnAt(arrow, from->position());
    obj = ObjectRef(shot);
    // Toward where the archer faces.
    const float facing = enemy::facingSign(gameObject());
    enemy::pointProjectile(shot, facing);
    // A positive facing sign means left, hence the minus: sign 1 pushes at -20, sign -1 at 20.
    if (pushed) enemy::push(shot, {-facing * kPush, 0});
}

} // namespace gb
