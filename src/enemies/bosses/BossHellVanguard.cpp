/*
 * Turns the two attack events into projectiles through Boss::shootForward. It prepares and cleans
 * up nothing around an attack, so the throw depends entirely on the event firing.
 */
#include "enemies/bosses/BossHellVanguard.h"

#include "platform/core/Fields.h"

namespace gb {
namespace {

constexpr float kCrescentImpulse = 10;
constexpr float kOrbImpulse = 5;
constexpr float kFlameSeconds = 3;

} // namespace

void BossHellVanguard::fields(Fields& f) {
    f("anim_atk1", anim_atk1)("anim_atk2", anim_atk2)("anim_stand", anim_stand)("anim_move", anim_move);
    f("anim_appear", anim_appear);
    bodyFields(f);
    f("posSkill1", posSkill1)("posSkill2", posSkill2)("effectDie", effectDie)("effectBlood", effectBlood);
    f("fxSkill1", fxSkill1)("fxSkill2", fxSkill2)("Target", Target);
    f.shown("coroutineAtk", static_cast<int>(coroutineAtk.index));
}

void BossHellVanguard::onAnimationEvent(std::string_view event) {
    if (event == "atk1") {
        // Facing left, the push is -1 * 10 = -10 along x. Without posSkill1 nothing is spawned.
        shootForward(fxSkill1, posSkill1, kCrescentImpulse, kFlameSeconds);
    } else if (event == "atk2") {
        shootForward(fxSkill2, posSkill1, kOrbImpulse, kFlameSeconds); // from the same point
    }
}

} // namespace gb
