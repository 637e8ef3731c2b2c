// What a battle pays out, in the real battle scene: the experience of kills
// with a level-up and the bar at the carried-over experience, the diamond
// panel's counts, and the potions with their flashes on the hero.

#include "ShellFixture.h"

namespace gb {
namespace {

using test::BattleShell;

TEST_F(BattleShell, KillsGrantTheirExperienceAndTheBarShowsWhatCarriedOver) {
    load();
    prefs().setInt("exp0", 90);
    gm->expEnemy = 15;
    gm->expBoss = 200;
    BattleContext::current()->grantKillExp();
    EXPECT_TRUE(gm->checkUpLevel);
    EXPECT_EQ(profile::exp(prefs(), 0), 5);
    EXPECT_EQ(profile::expMax(prefs(), 0), 125);
    EXPECT_EQ(profile::heroLevel(prefs(), 0), 2);
    EXPECT_FLOAT_EQ(fill(gm->imgExp), 5.f / 125);
    // A boss's experience past the next level too: one level-up a call, the rest kept.
    BattleContext::current()->grantBossExp();
    EXPECT_EQ(profile::heroLevel(prefs(), 0), 3);
    EXPECT_EQ(profile::exp(prefs(), 0), 80);
    EXPECT_EQ(profile::expMax(prefs(), 0), 156);
    EXPECT_EQ(text(gm->txtLvOld), "2");
    EXPECT_EQ(text(gm->txtLvNew), "3");
    EXPECT_EQ(profile::expInLevel(prefs()), 215);
}

TEST_F(BattleShell, EverySlotOfADiamondKindCountsItsPickups) {
    load();
    gm->mangIdDiamond = {3, 3, 5, 7};
    const struct {
        int picked;
        const char* counts[4];
    } steps[] = {{3, {"x1", "x1", "x0", "x0"}},
                 {7, {"x1", "x1", "x0", "x1"}},
                 {9, {"x1", "x1", "x0", "x1"}},
                 {3, {"x2", "x2", "x0", "x1"}}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.picked);
        BattleContext::current()->diamondPicked(s.picked);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(text(gm->hud().diamondSlot(k).count), s.counts[k]) << "slot " << k;
    }
    EXPECT_EQ(gm->mangSlDiamond, (std::vector<int>{2, 2, 0, 1}));
}

TEST_F(BattleShell, AHealthPotionHealsUpToTheMaximumAndGlowsTwoSeconds) {
    load();
    const int max = gm->Health;
    const struct { int before, after; } cases[] = {{max - 100, max}, {100, 400}, {max, max}, {-15, 285}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        heroHp() = c.before;
        BattleContext::current()->heroHealed(300);
        EXPECT_EQ(heroHp(), c.after);
        EXPECT_EQ(text(gm->TextHP), std::to_string(c.after) + "/" + std::to_string(max));
    }
    // The glow of the first potion ends two seconds after it, though more came since.
    GameObject* glow = gm->Player->child(5);
    EXPECT_TRUE(glow->activeSelf());
    frames(60);
    BattleContext::current()->heroHealed(300);
    frames(62);
    EXPECT_FALSE(glow->activeSelf());
    frames(60);
    EXPECT_FALSE(glow->activeSelf());
}

TEST_F(BattleShell, AManaPotionFillsUpToTheMaximumAndTheTextLagsTheRegeneration) {
    load();
    const int max = gm->manaGoc;
    GameObject* glow = gm->Player->child(6);
    BattleContext::current()->manaRestored(50);
    EXPECT_EQ(gm->Mana, max) << "never above the maximum";
    EXPECT_TRUE(glow->activeSelf());
    frames(122);
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_EQ(gm->Mana, max);

    gm->FillAmountMana(20);
    EXPECT_EQ(text(gm->TextMP), std::to_string(max - 20) + "/" + std::to_string(max));
    EXPECT_EQ(gm->Mana, max - 19) << "the first point comes at once";
    frames(61);
    EXPECT_EQ(gm->Mana, max - 18);
    EXPECT_FLOAT_EQ(fill(gm->imgMp), static_cast<float>(max - 18) / static_cast<float>(max));
    EXPECT_EQ(text(gm->TextMP), std::to_string(max - 20) + "/" + std::to_string(max))
        << "regeneration leaves the text";
    BattleContext::current()->manaRestored(10); // the text shows it, and one more routine starts at once
    EXPECT_EQ(gm->Mana, max - 7);
    EXPECT_EQ(text(gm->TextMP), std::to_string(max - 8) + "/" + std::to_string(max));
}

} // namespace
} // namespace gb
