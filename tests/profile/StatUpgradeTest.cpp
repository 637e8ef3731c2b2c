// The home stat upgrade: one step at a time, never past the hero level, ten gold per level.

#include "ProfileFixture.h"

namespace gb::profile {
namespace {

using UpgradeStat = test::ProfileTest;

TEST_F(UpgradeStat, AFreshProfileNeedsMoreLevelEvenWithPlentyOfGold) {
    store.setInt("coin", 100'000);
    // In a fresh profile the stats already stand at the hero's level, and a stat has to be below
    // it to rise, so gold makes no difference.
    for (Stat s : kStats)
        EXPECT_EQ(upgradeStat(store, 0, s), Purchase::NeedLevel);
    EXPECT_EQ(coin(store), 100'000);
    EXPECT_EQ(stat(store, 0, Stat::Attack), 80);
}

TEST_F(UpgradeStat, TheLevelTestComesFirstThenTheGoldAtExactlyTheCost) {
    store.setInt("levelhero0", 5);
    // The price is ten times the stat's present level: at level 3 it is 30, so 29 gold is refused
    // and 30 is enough. Once the stat is at level 4 the next step costs 40.
    store.setInt("lvstr0", 3);
    store.setInt("coin", 29);
    EXPECT_EQ(upgradeStat(store, 0, Stat::Attack), Purchase::NotEnoughGold);
    EXPECT_EQ(stat(store, 0, Stat::Attack), 80);
    store.setInt("coin", 30);
    // Clears the tally, so that the -30 checked below is this purchase alone.
    resetBattleTallies(store);
    EXPECT_EQ(upgradeStat(store, 0, Stat::Attack), Purchase::Done);
    EXPECT_EQ(stat(store, 0, Stat::Attack), 90);
    EXPECT_EQ(statLevel(store, 0, Stat::Attack), 4);
    EXPECT_EQ(statUpgradeCost(store, 0, Stat::Attack), 40);
    EXPECT_EQ(coin(store), 0);
    EXPECT_EQ(coinInLevel(store), -30) << "spent through the same path as TangCoin";

    // Stat and hero are both at level 5 now. 1000 gold would cover the price of 50, so the refusal
    // comes from the level.
    store.setInt("lvstr0", 5);
    store.setInt("coin", 1000);
    EXPECT_EQ(upgradeStat(store, 0, Stat::Attack), Purchase::NeedLevel) << "at the hero level";
    EXPECT_EQ(coin(store), 1000);
}

TEST_F(UpgradeStat, EachStatGrowsByItsOwnStepAndLevelsOnlyItself) {
    // With the hero at level 2 and the stats at level 1, each stat has room for one step. The
    // second try in the loop is therefore refused, whatever the other stats have done.
    store.setInt("levelhero1", 2);
    store.setInt("coin", 1000);
    struct Case {
        Stat stat;
        const char* key;
        int before, after;
    };
    for (const Case c : {Case{Stat::Attack, "str1", 100, 110}, Case{Stat::Defence, "def1", 10, 12},
                         Case{Stat::Health, "hp1", 1300, 1350}, Case{Stat::Mana, "mp1", 300, 330}}) {
        // The keys are read directly, which also pins the names and starting values that the
        // first-run profile writes for hero 1.
        EXPECT_EQ(store.getInt(c.key), c.before) << c.key;
        EXPECT_EQ(upgradeStat(store, 1, c.stat), Purchase::Done) << c.key;
        EXPECT_EQ(store.getInt(c.key), c.after) << c.key;
        EXPECT_EQ(statLevel(store, 1, c.stat), 2) << c.key;
        EXPECT_EQ(upgradeStat(store, 1, c.stat), Purchase::NeedLevel) << c.key;
    }
    // Four upgrades from level 1 at 10 gold each; the four refused tries took nothing.
    EXPECT_EQ(coin(store), 1000 - 4 * 10);
    EXPECT_EQ(statLevel(store, 0, Stat::Attack), 1) << "hero 0 untouched";
}

} // namespace
} // namespace gb::profile
