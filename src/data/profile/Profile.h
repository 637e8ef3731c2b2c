#pragma once

// The player's saved progress as typed operations. The game and its screens call these instead of
// the store: each reads the keys of ProfileKeys.h clamped into their sane ranges, and each change
// that touches several keys is one transaction, so a crash keeps all of it or none. Operations that
// can be refused say why in a small result and show nothing: notices and sounds are the screens'.
//
// h is a hero (0 Spartan, 1 DarkNight), L a level index, w a weapon index, d a diamond index.

#include "data/content/ContentTables.h"
#include "data/profile/ProfileKeys.h"

#include <string>

namespace gb::profile {

// Why a purchase, an upgrade or a crafting was refused.
enum class Purchase {
    Done,
    NotEnoughGold,
    NeedLevel,         // the hero's level is too low
    AtMaximum,         // already at the top level, or no further recipe
    AlreadyOwned,      // the weapon is owned already
    NotOwned,          // the weapon is not owned
    OtherChoice,       // another skill of the row was bought
    NotEnoughMaterial, // a crafting material is short
    NoSuchItem,        // a skill or a weapon the tables do not hold
};

// ---- Shared keys ----

int selectedHero(const PrefStore& store);
void selectHero(PrefStore& store, int h);
int level(const PrefStore& store);
void setLevel(PrefStore& store, int L);

int coin(const PrefStore& store);
// Adds to the gold and to the battle's gold tally; a spending is a negative amount. There is no
// lower limit: callers check the balance first.
void addCoin(PrefStore& store, int amount);

// The battle's running totals, reset when a battle starts.
int coinInLevel(const PrefStore& store);
int expInLevel(const PrefStore& store);
void resetBattleTallies(PrefStore& store);

// What the rewarded video being shown pays for.
enum class VideoPurpose { None, GoldGift, Revival };
VideoPurpose videoPurpose(const PrefStore& store);
void setVideoPurpose(PrefStore& store, VideoPurpose purpose);

// ---- Hero level, experience and stats ----

int heroLevel(const PrefStore& store, int h);
void raiseHeroLevel(PrefStore& store, int h);
int exp(const PrefStore& store, int h);
int expMax(const PrefStore& store, int h);
// The experience the next hero level needs after one that needed e: e × 1.25 in single
// precision, halves to even (930 → 1162, 1162 → 1452).
int nextExpMax(int e);
// Adds experience to the selected hero and to the battle's tally. When the hero's experience
// reaches what the level needs, the hero levels up once (the rest carries over, even past the
// next level) and the base stats grow; the caller then raises the hero level. True on a level-up.
bool addExp(PrefStore& store, int amount);

enum class Stat { Attack, Defence, Health, Mana };
inline constexpr Stat kStats[] = {Stat::Attack, Stat::Defence, Stat::Health, Stat::Mana};
int stat(const PrefStore& store, int h, Stat s);
int statLevel(const PrefStore& store, int h, Stat s);
int statGainPerLevelUp(Stat s);                             // 5, 3, 100, 25
int statGainPerUpgrade(Stat s);                             // 10, 2, 50, 30
int statUpgradeCost(const PrefStore& store, int h, Stat s); // 10 gold per current upgrade level
// One upgrade step: refused while the upgrade level is not below the hero level, then for gold.
Purchase upgradeStat(PrefStore& store, int h, Stat s);

// ---- Weapons ----

int equippedWeapon(const PrefStore& store, int h);
enum class Equip { Done, AlreadyEquipped, NotOwned };
Equip equipWeapon(PrefStore& store, int h, int w);
bool ownsWeapon(const PrefStore& store, int h, int w);
int weaponLevel(const PrefStore& store, int h, int w); // 0 when not owned, else 1 and up
// Buys weapon w at level 1 for its price; it is not equipped.
Purchase buyWeapon(PrefStore& store, int h, int w, const content::DetailWeapon& weapon);

// ---- Skill tree ----

bool rowBought(const PrefStore& store, int h, int row);
int skillRowLevel(const PrefStore& store, int h, int row); // 0 when the row is not bought
// The passive skill is the one bought in its row (the row comes from the skill-tree layout).
bool passiveChosen(const PrefStore& store, int h, int skill);
// Buys a skill in its row, or raises the row when this skill is its choice (up to level 10).
Purchase buySkillLevel(PrefStore& store, int h, int skill, const content::AmountSkill& record);

// ---- Diamonds, inventory and crafting ----

int diamondCount(const PrefStore& store, int h, int d);
void addDiamond(PrefStore& store, int h, int d);
int inventorySlots(const PrefStore& store, int h);
inline constexpr int kSlotPrice = 100;
// Opens the next slot for 100 gold.
Purchase unlockSlot(PrefStore& store, int h);
void setSlotsInUse(PrefStore& store, int h, int slots);
// The recipe that takes a weapon from weapon level k to k + 1, or null when there is none.
const content::CraftDiamond* recipeFor(const content::DataDiamond& diamonds, int k);
// Raises weapon w by one level for its recipe's four materials, counted at this moment: refused
// when any is short, so no count goes below zero and no weapon rises without its materials.
Purchase craft(PrefStore& store, int h, int w, const content::DataDiamond& diamonds);

// ---- Levels and stars ----

int levelOpen(const PrefStore& store, int h);
// A win on the highest open level opens the next one; an older level opens nothing. True when
// a level opened.
bool winLevel(PrefStore& store, int h, int L);
bool levelWon(const PrefStore& store, int h, int L);
int stars(const PrefStore& store, int h, int L); // 0 when never won
// Saves a rating of 1 to 3 when the level has none or a lower one. True when it was written.
bool saveStars(PrefStore& store, int h, int L, int rating);

} // namespace gb::profile
