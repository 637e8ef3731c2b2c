#pragma once
// Every combat number of one battle, computed once at set-up from the saved
// profile and the content tables, for hero h on level L. Saved values are read
// clamped into their ranges and the sums are worked out in 64 bits, so no
// stored value can overflow them.

#include "data/content/ContentTables.h"

namespace gb {

class PrefStore;

struct CombatNumbers {
    int Damage = 0, Defence = 0, Health = 0, Mana = 0, manaGoc = 0;
    int dameSkill1 = 0, dameSkill2 = 0, dameSkill3 = 0;
    int timeSkill1 = 0, timeSkill2 = 0, timeSkill3 = 0;
    int expEnemy = 0, expBoss = 0;
    int dameEnemyWalk = 0, dameEnemyShoot = 0, dameBoss = 0;
    // XacSuatSkill s for s = 0..14 (the battle keeps 2-7 and 9-13).
    int XacSuatSkill[15] = {};

    friend bool operator==(const CombatNumbers&, const CombatNumbers&) = default;
};

// The skill odds: percent of the skill + 3 x the level of its row.
void computeSkillOdds(const PrefStore& prefs, const content::ContentTables& tables, int h,
                      CombatNumbers& out);
// Weapon, guard-row bonus, attack, skill damage, cooldowns, experience and enemy damage.
void computeCombatNumbers(const PrefStore& prefs, const content::ContentTables& tables, int h, int level,
                          CombatNumbers& out);

} // namespace gb
