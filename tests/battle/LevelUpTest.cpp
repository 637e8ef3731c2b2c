// Experience granted during a battle: a level-up saved by TangExp reaches the battle controller.

#include "battle/GameManager.h"
#include "data/DataGame.h"
#include "data/GameContent.h"
#include "data/content/ContentLoader.h"
#include "data/profile/FirstRunProfile.h"
#include "data/profile/Profile.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace gb {
namespace {

TEST(BattleLevelUp, TangExpLevelsTheHeroUpThroughTheBattleOncePerLevel) {
    std::vector<LoadProblem> problems;
    setGameContent(content::loadContent(std::getenv("GB_SOURCE_ASSETS"), problems));
    ASSERT_TRUE(problems.empty());
    auto prefs = PrefStore::openInMemory();
    PrefStore::setCurrent(prefs.get());
    writeFirstRunProfileIfMissing(*prefs, 12);
    profile::selectHero(*prefs, 1);
    {
        World world;
        auto* data = world.createObject("DataGame")->addComponent<DataGame>();
        auto* battle = world.createObject("GameManager")->addComponent<GameManager>();
        const int damage = battle->Damage;
        data->TangExp(99);
        EXPECT_FALSE(battle->checkUpLevel);
        data->TangExp(1);
        EXPECT_TRUE(battle->checkUpLevel);
        EXPECT_EQ(profile::heroLevel(*prefs, 1), 2);
        data->TangExp(125);
        EXPECT_EQ(profile::heroLevel(*prefs, 1), 3) << "raised once per level-up, by the battle alone";
        EXPECT_EQ(profile::heroLevel(*prefs, 0), 1);
        EXPECT_EQ(battle->Damage, damage) << "the battle's own numbers stay as they were set up";
    }
    PrefStore::setCurrent(nullptr);
    setGameContent({});
}

} // namespace
} // namespace gb
