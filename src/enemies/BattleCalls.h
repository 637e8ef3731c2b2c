#pragma once
// Everything the monsters and bosses ask of the battle, in one place: the
// hero's extra critical chance, floating damage numbers, loot, the kill
// count of the wave, experience, the boss bar, the healing effect and the
// win. When no battle runs (a bare test world) each call does nothing.

#include "platform/core/AssetRefs.h"
#include "platform/core/Math.h"

namespace gb::battle {

// The hero's extra critical chance in percent.
int extraCriticalChance();
// A floating number of `amount` lost at `at`, in the critical style or not.
void showDamage(Vec2 at, int amount, bool critical);
// One loot object at `at`.
void drop(Vec2 at);
// Counts a death for the wave (bosses call it too; they were never counted in).
void monsterDied();
void grantKillExp();
void grantBossExp();
// The boss bar shows hp of hpGoc.
void bossHealth(float hp, float hpGoc);
// The level is won: the win dialog.
void showWin();
// The effect shown on a monster that is healed.
TemplateRef healingEffect();

} // namespace gb::battle
