/*
 * Runs the melee mutant's turn: a random draw picks between a strike and backing off. The strike
 * is split in two: the animation's "atk" event opens the hit volume and starts the lunge, while
 * the routine waits out the animation and closes the volume again.
 */
#include "enemies/EnemyMutan.h"

#include "enemies/EnemyRules.h"
#include "platform/core/Fields.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

namespace gb {
namespace {

constexpr int kSoundAttack = 4;
constexpr float kLungeDistance = 3;
constexpr float kLungeSeconds = 1;
constexpr float kPauseAfterAttack = 1.5f;

} // namespace

void EnemyMutan::fields(Fields& f) {
    headFields(f, true);
    f("boxDamage", boxDamage)("effectBlood", effectBlood)("effectDie", effectDie);
    sightFields(f);
    f.shown("coroutineAtk", static_cast<int>(coroutineAtk.index));
    f("hit", hit)("reachSpread", reachSpread);
}

void EnemyMutan::animationsPlayed(std::vector<Use>& out) const {
    Monster::animationsPlayed(out);
    out.push_back({"anim_RetroGrade", anim_RetroGrade});
    out.push_back({"stand", "stand"}); // its pause after a strike is "stand", whatever anim_Idle says
}

Routine EnemyMutan::AttackOrMove2() {
    if (random::range(0, 3) != 0) {
        playSound(kSoundAttack);
        SetAnimation(anim_Atk, false);
        co_await wait(animationLength(anim_Atk));
        // Closes what the "atk" event opened; without this the volume would still be open during
        // the pause.
        setBoxOpen(false);
        SetAnimation("stand", true);
        co_await wait(kPauseAfterAttack);
    } else {
        co_await backOff(anim_RetroGrade);
    }
    faceTarget();
    checkAt = false;
}

void EnemyMutan::onAnimationEvent(std::string_view event) {
    if (event != "atk") return;
    setBoxOpen(true);
    // The lunge, toward where it faces.
    GameObject& self = gameObject();
    // The end point is fixed when the event fires: from x 5 with sign 1 it slides to x 2. The
    // routine does not wait for the slide.
    tween::moveX(self, self.position().x - enemy::facingSign(self) * kLungeDistance, kLungeSeconds);
}

} // namespace gb
