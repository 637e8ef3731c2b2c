#pragma once
// The content tables as a menu screen reads them: the scene's DataGame's, or
// the run's when a scene has none; and bounds-checked lookups into them.

#include "data/content/ContentTables.h"

namespace gb::menu {

const content::DataWeapon& weaponTable();
const content::DataSkill& skillTable();
const content::DataDiamond& diamondTable();
const content::DataLevel& levelTable();

// Null when the hero or the index lies outside the table.
const content::DetailWeapon* weaponOf(int h, int w);
const content::AmountSkill* skillOf(int h, int s);
const content::Diamond* diamondOf(int d);
const content::Level* levelOf(int L);
// The weapon list of hero h (empty outside the table).
const std::vector<content::DetailWeapon>& weaponsOf(int h);
// The level frame of a weapon of level k ("colorLevelWeapon" k - 1), or none.
std::string levelFrame(int k);
// Element i of a bonus array, or 0 past its end.
int bonusAt(const std::vector<int>& v, int i);

} // namespace gb::menu
