// The built-in player in a battle, through the game's own keys and input
// path, against a boss placed where the test needs it.

#include "app/Autoplay.h"
#include "enemies/bosses/Boss.h"
#include "pad/PadBattle.h"
#include "platform/core/SceneLoader.h"

namespace gb {
namespace {

using test::PadBattle;

// A hero that ends up in a boss's middle, the boss a hair behind it, walks
// out of it, turns and fights (it used to turn to it and past it every frame
// for ever, without a swing, while the boss's flames flew over it).
TEST(AutoplayBattle, AHeroInTheMiddleOfABossWalksOutAndFights) {
    for (float behind : {0.04f, 0.3f}) {
        SCOPED_TRACE(behind);
        PadBattle b;
        GameObject* hero = b.hero();
        hero->setLocalScale({1, 1, 1}); // facing right, the boss just left of it
        const Vec3 at = hero->position();
        std::vector<LoadProblem> problems;
        GameObject* o = currentSceneLoader()->instantiate("BossHellVanguard", {at.x - behind, at.y, 0},
                                                          nullptr, &problems);
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(problems.empty());
        auto* boss = o->getComponent<Boss>();
        Autoplay player([&](const std::string& k, bool down) { b.key(k, down); });
        for (int f = 0; f < 300 && boss->HP == boss->HpGoc; ++f) {
            player.step(b.world);
            b.frames(1);
        }
        EXPECT_LT(boss->HP, boss->HpGoc);
    }
}

} // namespace
} // namespace gb
