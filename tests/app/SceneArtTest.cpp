// What a template brings to a scene's art: its skeleton's sprites and those of the templates it
// names, followed through, each template once.

#include "app/SceneArt.h"

#include "platform/core/Assets.h"
#include "platform/core/World.h"
#include "platform/scene2d/SkeletonCache.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gb {
namespace {

// Asks SceneArt for the sprites of single templates from the built assets and checks which names
// are in the list and which are not. The fixture makes its catalog the current one for each test,
// which the direct skeleton lookup in the first test goes through as well.
class SceneArtTest : public ::testing::Test {
protected:
    void SetUp() override { AssetCatalog::setCurrent(&catalog_); }
    // The cache and the current catalog are shared state, so both are reset before the fixture's
    // own catalog is destroyed.
    void TearDown() override {
        clearSkeletonCache();
        AssetCatalog::setCurrent(nullptr);
    }
    static bool has(const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    }

    AssetCatalog catalog_{std::getenv("GB_ASSETS")};
    World world_;
    // Built from the two members above, so it must stay declared after them.
    SceneArt art_{world_, catalog_};
};

TEST_F(SceneArtTest, AMonsterBringsItsSkeletonAndTheEffectsItSpawns) {
    const std::vector<std::string> sprites = art_.spritesOf("EnemyWalk1");
    const auto skeleton = sharedSkeleton("walker1");
    ASSERT_TRUE(skeleton);
    for (const AttachmentData& a : skeleton->attachments())
        EXPECT_TRUE(has(sprites, a.sprite)) << a.sprite << " of its skeleton";
    for (const char* effect : {"effects/blood_splat", "effects/hit_spark", "effects/death_puff"})
        EXPECT_TRUE(has(sprites, effect)) << effect << " of the effects it spawns";
}

TEST_F(SceneArtTest, TheHeroBringsItsSkillEffectsAndNothingOfTheOtherHero) {
    const std::vector<std::string> sprites = art_.spritesOf("HeroSpartan");
    EXPECT_TRUE(has(sprites, "effects/spartan_spear_wave"));
    for (const std::string& s : sprites)
        EXPECT_EQ(s.find("warrior"), std::string::npos) << s;
    // An unknown template gives an empty list, not a failure.
    EXPECT_TRUE(art_.spritesOf("NoSuchTemplate").empty());
}

} // namespace
} // namespace gb
