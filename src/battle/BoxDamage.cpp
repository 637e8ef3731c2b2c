/*
 * Turns trigger contacts into damage. Both boxes work alike: they look for a health interface on
 * the object touched, pick an amount by their own kind, mostly from the current battle's numbers,
 * and hand it to the victim, which decides what it does with it.
 */
#include "battle/BoxDamage.h"

#include "battle/context/BattleContext.h"
#include "battle/context/DamageContracts.h"
#include "platform/core/Fields.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"

namespace gb {

void BoxDamage::fields(Fields& f) {
    f("skill", skill);
}

void BoxDamage::onTriggerEnter(Collider2D& other) {
    auto* victim = other.gameObject().getComponent<IHealthEnemy>();
    const BattleContext* battle = BattleContext::current();
    // Contacts with anything that has no enemy health, or outside a battle, end here.
    if (!victim || !battle) return;
    const CombatNumbers& n = battle->numbers();
    int damage = 0;
    switch (skill) {
    case 0:
        damage = n.Damage;
        break;
    case 1:
        damage = n.dameSkill1;
        break;
    case 2:
        damage = n.dameSkill2;
        break;
    case 3:
        damage = n.dameSkill3;
        break;
    default:
        return; // an unknown kind deals nothing
    }
    // The kind goes along with the amount, so the victim can tell a normal attack from a skill.
    victim->TakeDamage(damage, skill);
}

void BoxDamagePlayer::fields(Fields& f) {
    f("Loai", Loai);
}

void BoxDamagePlayer::onTriggerEnter(Collider2D& other) {
    auto* victim = other.gameObject().getComponent<IHealthPlayer>();
    const BattleContext* battle = BattleContext::current();
    if (!victim || !battle) return;
    const CombatNumbers& n = battle->numbers();
    int damage = 0;
    switch (Loai) {
    case 0:
        damage = n.dameEnemyWalk;
        break;
    case 1:
        // The weak hit is rolled anew at each contact and does not grow with the level.
        damage = random::range(5, 9);
        break;
    case 2:
        damage = n.dameEnemyShoot;
        break;
    case 3:
        damage = n.dameBoss;
        break;
    default:
        // As with the hero's boxes, an unknown kind returns before the victim is told of a hit.
        return;
    }
    victim->TakeDamagePlayer(damage);
}

} // namespace gb
