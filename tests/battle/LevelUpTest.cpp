// Experience granted during a battle: a level-up saved by TangExp reaches the battle controller.

#include "data/profile/Profile.h"
#include "support/BattleWorld.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

TEST(BattleLevelUp, TangExpLevelsTheHeroUpThroughTheBattleOncePerLevel) {
    setGameContent(test::shippedContent());
    test::BattleWorld battle(test::sourceAssets());
    PrefStore& prefs = PrefStore::current();
    profile::selectHero(prefs, 1);
    profile::setLevel(prefs, 9999); // no map: only the numbers and the profile matter here
    auto* data = battle.world.createObject("DataGame")->addComponent<DataGame>();
    GameManager* gm = battle.battle();
    const int damage = gm->Damage;
    data->TangExp(99);
    EXPECT_FALSE(gm->checkUpLevel);
    data->TangExp(1);
    EXPECT_TRUE(gm->checkUpLevel);
    EXPECT_EQ(profile::heroLevel(prefs, 1), 2);
    data->TangExp(125);
    EXPECT_EQ(profile::heroLevel(prefs, 1), 3) << "raised once per level-up, by the battle alone";
    EXPECT_EQ(profile::heroLevel(prefs, 0), 1);
    EXPECT_EQ(gm->Damage, damage) << "the battle's own numbers stay as they were set up";
    setGameContent({});
}

} // namespace
} // namespace gb
