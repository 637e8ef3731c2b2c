#pragma once
// The combat numbers of one battle, computed once at set-up from the saved
// profile and the content tables, for hero h on level L. Saved values are
// read clamped into their ranges and the sums are worked out in 64 bits, so
// no stored value can overflow them.

#include "battle/context/CombatNumbers.h"
#include "data/content/ContentTables.h"

namespace gb {

class PrefStore;

// The skill odds: percent of the skill + 3 x the level of its row.
void computeSkillOdds(const PrefStore& prefs, const content::ContentTables& tables, int h,
                      CombatNumbers& out);
// Weapon, guard-row bonus, attack, skill damage, cooldowns, experience and
// enemy damage; the odds must be computed first.
void computeCombatNumbers(const PrefStore& prefs, const content::ContentTables& tables, int h, int level,
                          CombatNumbers& out);

} // namespace gb
