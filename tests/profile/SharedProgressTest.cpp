// Gold with the battle's tallies, the chosen hero and level, the video purpose.

#include "ProfileFixture.h"

#include <climits>

namespace gb::profile {
namespace {

using AddCoin = test::ProfileTest;
using BattleTallies = test::ProfileTest;
using HeroAndLevel = test::ProfileTest;
using VideoPurposeKey = test::ProfileTest;

TEST_F(AddCoin, SpendingAndGainingMoveTheBattleTallyToo) {
    store.setInt("coin", 100);
    // Sets the tally to zero, so the checks below see just what this test adds.
    resetBattleTallies(store);
    addCoin(store, -100);
    EXPECT_EQ(coin(store), 0);
    EXPECT_EQ(coinInLevel(store), -100) << "spending counts in the tally, with no lower limit";
    addCoin(store, 35);
    EXPECT_EQ(coin(store), 35);
    // -100 from the spending plus 35 gained.
    EXPECT_EQ(coinInLevel(store), -65);
    addCoin(store, -50);
    EXPECT_EQ(coin(store), -15) << "callers check the balance; the gold itself has no lower limit";
}

TEST_F(BattleTallies, ResettingTheTalliesLeavesTheGold) {
    addCoin(store, 40);
    // Written straight to its key, so the reset has a non-zero value to clear.
    store.setInt("expinlevel", 70);
    resetBattleTallies(store);
    EXPECT_EQ(coinInLevel(store), 0);
    EXPECT_EQ(expInLevel(store), 0);
    // The fresh profile's 500 plus the 40 added above.
    EXPECT_EQ(coin(store), 540);
}

TEST_F(AddCoin, HugeAmountsStopAtTheLimitInsteadOfWrapping) {
    store.setInt("coin", INT_MAX);
    // A plain int sum would overflow here, so the sum has to be limited before it is stored.
    addCoin(store, INT_MAX);
    EXPECT_EQ(coin(store), kGoldLimit);
    addCoin(store, INT_MIN);
    // The gold starts from the upper limit, so one INT_MIN alone need not carry it down to the
    // lower one; the second does.
    addCoin(store, INT_MIN);
    EXPECT_EQ(coin(store), -kGoldLimit);
    EXPECT_EQ(coinInLevel(store), -kGoldLimit);
}

TEST_F(HeroAndLevel, ChosenHeroAndLevelAreReadInRange) {
    EXPECT_EQ(selectedHero(store), 0) << "a fresh device plays hero 0";
    EXPECT_EQ(level(store), 0);
    selectHero(store, 1);
    setLevel(store, 12);
    EXPECT_EQ(selectedHero(store), 1);
    EXPECT_EQ(level(store), 12);
    // Writing the keys directly goes round selectHero and setLevel, so the limits must be applied
    // on reading: 7 reads as hero 1 and INT_MIN as level 0.
    store.setInt("selecthero", 7);
    store.setInt("level", INT_MIN);
    EXPECT_EQ(selectedHero(store), 1);
    EXPECT_EQ(level(store), 0);
}

TEST_F(VideoPurposeKey, TheVideoPurposeIsSavedAsItsWord) {
    EXPECT_EQ(videoPurpose(store), VideoPurpose::None);
    setVideoPurpose(store, VideoPurpose::Revival);
    // The literal word is checked as well as the round trip, because a profile already saved holds
    // this text and would no longer read back if the word changed.
    EXPECT_EQ(store.getString("xemvideo"), "hoisinh");
    EXPECT_EQ(videoPurpose(store), VideoPurpose::Revival);
    setVideoPurpose(store, VideoPurpose::GoldGift);
    EXPECT_EQ(store.getString("xemvideo"), "nhanvang");
    EXPECT_EQ(videoPurpose(store), VideoPurpose::GoldGift);
}

} // namespace
} // namespace gb::profile
