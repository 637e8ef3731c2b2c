// Hero levels, experience and the four base stats with their upgrades.

#include "data/profile/Profile.h"
#include "platform/core/Rounding.h"

namespace gb::profile {
namespace {

// Each stat's keys and what it gains at a hero level-up and per upgrade step.
struct StatRule {
    Key stat, upgradeLevel;
    int levelUpGain, upgradeGain;
};
// Rows follow the order of Stat, because rule() uses the enum value as the index; a moved row
// would give a stat another stat's keys and gains.
constexpr StatRule kStatRules[] = {
    {Key::str, Key::lvstr, 5, 10}, // attack
    {Key::def, Key::lvdef, 3, 2},  // defence
    {Key::hp, Key::lvhp, 100, 50}, // health
    {Key::mp, Key::lvmp, 25, 30},  // mana
};

const StatRule& rule(Stat s) {
    return kStatRules[static_cast<std::size_t>(s)];
}

} // namespace

int heroLevel(const PrefStore& store, int h) {
    return readInt(store, Key::levelhero, h);
}

void raiseHeroLevel(PrefStore& store, int h) {
    // Widened before adding so the sum cannot overflow int; writeInt then holds the level at
    // kHeroLevelLimit.
    writeInt(store, Key::levelhero, h, 0, static_cast<long long>(heroLevel(store, h)) + 1);
}

int exp(const PrefStore& store, int h) {
    return readInt(store, Key::exp, h);
}

int expMax(const PrefStore& store, int h) {
    return readInt(store, Key::expmax, h);
}

// From 100 the need grows to 125, then to 156 (156.25 rounded), then to 195.
int nextExpMax(int e) {
    const float grown = static_cast<float>(e) + static_cast<float>(e) * 0.25f;
    // Far up the curve the value stops at the key's limit rather than leaving the integers.
    if (grown >= static_cast<float>(spec(Key::expmax).max)) return spec(Key::expmax).max;
    return roundHalfEvenF(grown);
}

// With 90 of 100 experience, adding 30 makes 120: 20 is kept, the next need becomes 125, and
// attack, defence, health and mana grow by 5, 3, 100 and 25. A gain big enough for two levels
// still gives one; the surplus is stored and counts at the next call.
bool addExp(PrefStore& store, int amount) {
    const int h = selectedHero(store);
    PrefStore::Batch batch = store.batch();
    long long gained = static_cast<long long>(exp(store, h)) + amount;
    const int needed = expMax(store, h);
    const bool levelUp = gained >= needed;
    if (levelUp) {
        gained -= needed;
        writeInt(store, Key::expmax, h, 0, nextExpMax(needed));
        for (Stat s : kStats) {
            writeInt(store, rule(s).stat, h, 0,
                     static_cast<long long>(stat(store, h, s)) + statGainPerLevelUp(s));
        }
    }
    writeInt(store, Key::exp, h, 0, gained);
    // The tally takes the full amount, not the rest left after a level-up.
    writeInt(store, Key::expinlevel, static_cast<long long>(expInLevel(store)) + amount);
    return levelUp;
}

int stat(const PrefStore& store, int h, Stat s) {
    return readInt(store, rule(s).stat, h);
}

int statLevel(const PrefStore& store, int h, Stat s) {
    return readInt(store, rule(s).upgradeLevel, h);
}

int statGainPerLevelUp(Stat s) {
    return rule(s).levelUpGain;
}

int statGainPerUpgrade(Stat s) {
    return rule(s).upgradeGain;
}

int statUpgradeCost(const PrefStore& store, int h, Stat s) {
    return statLevel(store, h, s) * 10;
}

// A new hero has hero level 1 and upgrade level 1, so the first step is refused until hero level
// 2. It then costs 10 gold and, for attack, adds 10.
Purchase upgradeStat(PrefStore& store, int h, Stat s) {
    // The level test comes before the gold test.
    const int upgradeLevel = statLevel(store, h, s);
    if (upgradeLevel >= heroLevel(store, h)) return Purchase::NeedLevel;
    const int cost = statUpgradeCost(store, h, s);
    if (coin(store) < cost) return Purchase::NotEnoughGold;
    // Opened after both refusals, so a refused upgrade writes nothing.
    PrefStore::Batch batch = store.batch();
    addCoin(store, -cost);
    writeInt(store, rule(s).stat, h, 0, static_cast<long long>(stat(store, h, s)) + statGainPerUpgrade(s));
    writeInt(store, rule(s).upgradeLevel, h, 0, static_cast<long long>(upgradeLevel) + 1);
    return Purchase::Done;
}

} // namespace gb::profile
