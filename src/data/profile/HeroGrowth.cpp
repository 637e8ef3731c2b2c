// Hero levels, experience and the four base stats with their upgrades.

#include "data/profile/Profile.h"
#include "platform/core/Rounding.h"

namespace gb::profile {
namespace {

Key statKey(Stat s) {
    switch (s) {
    case Stat::Attack:
        return Key::str;
    case Stat::Defence:
        return Key::def;
    case Stat::Health:
        return Key::hp;
    case Stat::Mana:
        break;
    }
    return Key::mp;
}

Key statLevelKey(Stat s) {
    switch (s) {
    case Stat::Attack:
        return Key::lvstr;
    case Stat::Defence:
        return Key::lvdef;
    case Stat::Health:
        return Key::lvhp;
    case Stat::Mana:
        break;
    }
    return Key::lvmp;
}

} // namespace

int heroLevel(const PrefStore& store, int h) {
    return readInt(store, Key::levelhero, h);
}

void raiseHeroLevel(PrefStore& store, int h) {
    writeInt(store, Key::levelhero, h, 0, static_cast<long long>(heroLevel(store, h)) + 1);
}

int exp(const PrefStore& store, int h) {
    return readInt(store, Key::exp, h);
}

int expMax(const PrefStore& store, int h) {
    return readInt(store, Key::expmax, h);
}

int nextExpMax(int e) {
    const float grown = static_cast<float>(e) + static_cast<float>(e) * 0.25f;
    // Far up the curve the value stops at the key's limit rather than leaving the integers.
    if (grown >= static_cast<float>(spec(Key::expmax).max)) return spec(Key::expmax).max;
    return roundHalfEvenF(grown);
}

bool addExp(PrefStore& store, int amount) {
    const int h = selectedHero(store);
    PrefStore::Batch batch = store.batch();
    long long gained = static_cast<long long>(exp(store, h)) + amount;
    const int needed = expMax(store, h);
    const bool levelUp = gained >= needed;
    if (levelUp) {
        gained -= needed;
        writeInt(store, Key::expmax, h, 0, nextExpMax(needed));
        for (Stat s : kStats)
            writeInt(store, statKey(s), h, 0,
                     static_cast<long long>(stat(store, h, s)) + statGainPerLevelUp(s));
    }
    writeInt(store, Key::exp, h, 0, gained);
    writeInt(store, Key::expinlevel, static_cast<long long>(expInLevel(store)) + amount);
    return levelUp;
}

int stat(const PrefStore& store, int h, Stat s) {
    return readInt(store, statKey(s), h);
}

int statLevel(const PrefStore& store, int h, Stat s) {
    return readInt(store, statLevelKey(s), h);
}

int statGainPerLevelUp(Stat s) {
    switch (s) {
    case Stat::Attack:
        return 5;
    case Stat::Defence:
        return 3;
    case Stat::Health:
        return 100;
    case Stat::Mana:
        break;
    }
    return 25;
}

int statGainPerUpgrade(Stat s) {
    switch (s) {
    case Stat::Attack:
        return 10;
    case Stat::Defence:
        return 2;
    case Stat::Health:
        return 50;
    case Stat::Mana:
        break;
    }
    return 30;
}

int statUpgradeCost(const PrefStore& store, int h, Stat s) {
    return statLevel(store, h, s) * 10;
}

Purchase upgradeStat(PrefStore& store, int h, Stat s) {
    // The level test comes before the gold test.
    const int upgradeLevel = statLevel(store, h, s);
    if (upgradeLevel >= heroLevel(store, h)) return Purchase::NeedLevel;
    const int cost = statUpgradeCost(store, h, s);
    if (coin(store) < cost) return Purchase::NotEnoughGold;
    PrefStore::Batch batch = store.batch();
    addCoin(store, -cost);
    writeInt(store, statKey(s), h, 0, static_cast<long long>(stat(store, h, s)) + statGainPerUpgrade(s));
    writeInt(store, statLevelKey(s), h, 0, static_cast<long long>(upgradeLevel) + 1);
    return Purchase::Done;
}

} // namespace gb::profile
