/*
 * Casts three spells purely from animation events, leaving beginAttack and endAttack at their
 * empty defaults. Events atk1 and atk3 spawn effects that go back to the pool on a timer. Events
 * atk2_2 and atk2 depend on each other: the first stores an orb in objSkill2, the second lowers
 * it, and the end of that tween swaps it for the burst.
 */
#include "enemies/bosses/BossDoomFather.h"

#include "enemies/EnemyRules.h"
#include "platform/core/Fields.h"
#include "platform/core/ObjectPool.h"

namespace gb {
namespace {

constexpr float kStrikeSeconds = 1;
constexpr float kOrbDrop = 2, kOrbDropSeconds = 0.5f;
constexpr float kBurstSeconds = 1.5f;
constexpr float kThirdSpellSeconds = 1;

void spellFor(const TemplateRef& t, Vec3 at, float seconds) {
    if (GameObject* fx = enemy::spawnAt(t, at)) pool::give(*fx, seconds);
}

} // namespace

void BossDoomFather::fields(Fields& f) {
    f("anim_atk1", anim_atk1)("anim_atk2", anim_atk2)("anim_atk3", anim_atk3)("anim_move", anim_move);
    bodyFields(f);
    f("posSkill2", posSkill2)("posSkill3", posSkill3)("effectDie", effectDie)("effectBlood", effectBlood);
    f("fxSkill1", fxSkill1)("fxSkill21", fxSkill21)("fxSkill22", fxSkill22)("fxSkill3", fxSkill3);
    f("Target", Target)("objSkill2", objSkill2);
    f.shown("coroutineAtk", static_cast<int>(coroutineAtk.index));
}

const std::string& BossDoomFather::attackAnimation(int attack) const {
    return attack == 0 ? anim_atk1 : attack == 1 ? anim_atk2 : anim_atk3;
}

void BossDoomFather::onAnimationEvent(std::string_view event) {
    if (event == "atk1") {
        // Where the hero stands now, not where it stood when the spell began.
        if (const GameObject* hero = Target.get()) spellFor(fxSkill1, hero->position(), kStrikeSeconds);
    } else if (event == "atk2_2") {
        if (const GameObject* at = posSkill2.get())
            objSkill2 = ObjectRef(enemy::spawnAt(fxSkill21, at->position()));
    } else if (event == "atk2") {
        dropOrb();
    } else if (event == "atk3") {
        if (const GameObject* at = posSkill3.get()) spellFor(fxSkill3, at->position(), kThirdSpellSeconds);
    }
}

void BossDoomFather::dropOrb() {
    GameObject* orb = objSkill2.get();
    const GameObject* at = posSkill2.get();
    if (!orb || !at) return;
    // The height is measured from posSkill2, not from the orb: with that point at y 3 the orb
    // stops at 1.
    tween::moveY(*orb, at->position().y - kOrbDrop, kOrbDropSeconds).onComplete([this] {
        // The orb is looked up again because it may have gone during the fall, and given back
        // before objSkill2 is overwritten with the burst.
        if (GameObject* o = objSkill2.get()) pool::give(*o);
        GameObject* burst = enemy::spawnAt(fxSkill22, gameObject().position());
        objSkill2 = ObjectRef(burst);
        if (burst) pool::give(*burst, kBurstSeconds);
    });
}

} // namespace gb
