#include "battle/BoxDamage.h"

#include "battle/DamageContracts.h"
#include "battle/GameManager.h"
#include "platform/core/Fields.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"

namespace gb {

void BoxDamage::fields(Fields& f) {
    f("skill", skill);
}

void BoxDamage::onTriggerEnter(Collider2D& other) {
    auto* victim = other.gameObject().getComponent<IHealthEnemy>();
    GameManager* gm = GameManager::instance;
    if (!victim || !gm) return;
    int damage = 0;
    switch (skill) {
    case 0:
        damage = gm->Damage;
        break;
    case 1:
        damage = gm->dameSkill1;
        break;
    case 2:
        damage = gm->dameSkill2;
        break;
    case 3:
        damage = gm->dameSkill3;
        break;
    default:
        return; // an unknown kind deals nothing
    }
    victim->TakeDamage(damage, skill);
}

void BoxDamagePlayer::fields(Fields& f) {
    f("Loai", Loai);
}

void BoxDamagePlayer::onTriggerEnter(Collider2D& other) {
    auto* victim = other.gameObject().getComponent<IHealthPlayer>();
    GameManager* gm = GameManager::instance;
    if (!victim || !gm) return;
    int damage = 0;
    switch (Loai) {
    case 0:
        damage = gm->dameEnemyWalk;
        break;
    case 1:
        damage = random::range(5, 9);
        break;
    case 2:
        damage = gm->dameEnemyShoot;
        break;
    case 3:
        damage = gm->dameBoss;
        break;
    default:
        return;
    }
    victim->TakeDamagePlayer(damage);
}

} // namespace gb
