// Experience, the hero level-up and its stat gains, and TangExp telling the battle.

#include "ProfileFixture.h"
#include "data/DataGame.h"
#include "platform/core/World.h"

#include <climits>

namespace gb::profile {
namespace {

TEST(NextExpMax, TheCurveToHeroLevelThirteenRoundsHalvesToEven) {
    // Each step is a quarter more than the last, rounded: 195 gives 243.75 and so 244. The ties
    // are at the end, where 930 gives 1162.5 and becomes 1162, and 1162 gives 1452.5 and becomes
    // 1452; rounding halves up would give 1163 and 1453.
    const int curve[] = {100, 125, 156, 195, 244, 305, 381, 476, 595, 744, 930, 1162, 1452};
    for (std::size_t i = 0; i + 1 < std::size(curve); ++i)
        EXPECT_EQ(nextExpMax(curve[i]), curve[i + 1]) << "after " << curve[i];
    // A quarter more than INT_MAX does not fit an int, so the result has to be capped.
    EXPECT_EQ(nextExpMax(INT_MAX), spec(Key::expmax).max) << "stops at the limit";
}

using AddExp = test::ProfileTest;

TEST_F(AddExp, NinetyOfAHundredPlusThirtyLevelsHeroOneUpWithItsStatGains) {
    selectHero(store, 1);
    store.setInt("exp1", 90);
    resetBattleTallies(store);
    // The order here matches the indices used in the checks below.
    const int before[] = {stat(store, 1, Stat::Attack), stat(store, 1, Stat::Defence),
                          stat(store, 1, Stat::Health), stat(store, 1, Stat::Mana)};
    // 90 + 30 = 120 reaches the need of 100, so 20 is left and the next need is 125.
    EXPECT_TRUE(addExp(store, 30));
    EXPECT_EQ(exp(store, 1), 20);
    EXPECT_EQ(expMax(store, 1), 125);
    EXPECT_EQ(stat(store, 1, Stat::Attack), before[0] + 5);
    EXPECT_EQ(stat(store, 1, Stat::Defence), before[1] + 3);
    EXPECT_EQ(stat(store, 1, Stat::Health), before[2] + 100);
    EXPECT_EQ(stat(store, 1, Stat::Mana), before[3] + 25);
    // The tally counts the whole gain of 30, not the 20 left after the level-up.
    EXPECT_EQ(expInLevel(store), 30);
    EXPECT_EQ(heroLevel(store, 1), 1) << "the caller raises the hero level";
    EXPECT_EQ(exp(store, 0), 0) << "hero 0 is untouched";
    EXPECT_EQ(stat(store, 0, Stat::Attack), 80);
}

TEST_F(AddExp, AtMostOneLevelUpPerCallTheRestCarriesOver) {
    // 400 - 100 leaves 300, which is already above the new need of 125 but is not spent in the
    // same call.
    EXPECT_TRUE(addExp(store, 400));
    EXPECT_EQ(exp(store, 0), 300);
    EXPECT_EQ(expMax(store, 0), 125);
    // 300 + 5 - 125 = 180, and the need grows from 125 to 156.
    EXPECT_TRUE(addExp(store, 5)) << "the next gain levels up again";
    EXPECT_EQ(exp(store, 0), 180);
    EXPECT_EQ(expMax(store, 0), 156);
    EXPECT_EQ(expInLevel(store), 405);
}

TEST_F(AddExp, AGainBelowTheNeedOnlyAdds) {
    EXPECT_FALSE(addExp(store, 99));
    EXPECT_EQ(exp(store, 0), 99);
    EXPECT_EQ(expMax(store, 0), 100);
    EXPECT_EQ(stat(store, 0, Stat::Attack), 80);
}

// A battle stand-in that records the level-ups it is told of.
struct Listener : LevelUpListener {
    int calls = 0;
    void LevelUp() override {
        ++calls;
        // The listener has to raise the level itself, as addExp leaves that to its caller.
        raiseHeroLevel(PrefStore::current(), selectedHero(PrefStore::current()));
    }
};

using TangExp = test::ProfileTest;

TEST_F(TangExp, ALevelUpReachesTheBattleOnceAndNoBattleStillRaisesTheLevel) {
    World world;
    auto* data = world.createObject("DataGame")->addComponent<DataGame>();
    Listener battle;
    // Registers the address of a local, so it has to be cleared while the listener is still alive.
    DataGame::setLevelUpListener(&battle);
    data->TangExp(60);
    EXPECT_EQ(battle.calls, 0);
    // The second 60 makes 120, which passes the need of 100 and leaves 20.
    data->TangExp(60);
    EXPECT_EQ(battle.calls, 1);
    EXPECT_EQ(heroLevel(store, 0), 2);
    EXPECT_EQ(exp(store, 0), 20);

    DataGame::clearLevelUpListener(&battle);
    // 20 + 200 passes the need of 125, this time with nobody registered to raise the level.
    data->TangExp(200);
    EXPECT_EQ(battle.calls, 1);
    EXPECT_EQ(heroLevel(store, 0), 3) << "with no battle the saved level still follows the stats";
}

using TangCoinAndDiamond = test::ProfileTest;

TEST_F(TangCoinAndDiamond, BothGoThroughTheProfile) {
    World world;
    auto* data = world.createObject("DataGame")->addComponent<DataGame>();
    store.setInt("coin", 100);
    data->TangCoin(-100);
    EXPECT_EQ(coin(store), 0);
    // The kind comes first and the hero second here, while diamondCount takes the hero first.
    data->TangDiamond(11, 1);
    data->TangDiamond(11, 1);
    EXPECT_EQ(diamondCount(store, 1, 11), 2);
    EXPECT_EQ(diamondCount(store, 0, 11), 0);
}

} // namespace
} // namespace gb::profile
