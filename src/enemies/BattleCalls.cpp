/*
 * Passes each request from the monsters on to the running GameManager, looked up afresh on every
 * call so that no pointer to a finished battle is kept. Without one, requests are dropped and
 * queries return a neutral value.
 */
#include "enemies/BattleCalls.h"

#include "battle/GameManager.h"

namespace gb::battle {

int extraCriticalChance() {
    const GameManager* gm = GameManager::instance;
    // Zero adds nothing to a chance, so callers need no test for a running battle.
    return gm ? gm->XacSuatSkill12 : 0;
}

void showDamage(Vec2 at, int amount, bool critical) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    if (critical)
        gm->TruHpCrit(at, amount);
    else
        gm->TruHpEnemy(at, amount);
}

void drop(Vec2 at) {
    if (GameManager* gm = GameManager::instance) gm->Drop(at);
}

void monsterDied() {
    if (GameManager* gm = GameManager::instance) gm->MonsterDie();
}

void grantKillExp() {
    if (GameManager* gm = GameManager::instance) gm->FillExpEnemy();
}

void grantBossExp() {
    if (GameManager* gm = GameManager::instance) gm->FillExpBoss();
}

void bossHealth(float hp, float hpGoc) {
    if (GameManager* gm = GameManager::instance) gm->FillHpBoss(hp, hpGoc);
}

void showWin() {
    if (GameManager* gm = GameManager::instance) gm->ShowDialogWin();
}

TemplateRef healingEffect() {
    const GameManager* gm = GameManager::instance;
    return gm ? gm->recoveryEnemy : TemplateRef{};
}

} // namespace gb::battle
