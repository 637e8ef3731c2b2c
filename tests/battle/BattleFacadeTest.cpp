// The battle controller in the real battle scene: the context the fighters
// see is the controller itself, and what they report reaches the scene's
// widgets by the battle's rules.

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/BattleWorld.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

// Loads the real battle scene anew for each test, while the content is set once for the suite,
// ahead of the first scene load. The small readers below turn a widget into a value to compare.
class BattleFacade : public ::testing::Test, protected test::BattleWorld {
protected:
    static void SetUpTestSuite() { setGameContent(test::shippedContent()); }
    BattleFacade() : BattleWorld(test::builtAssets()) { EXPECT_TRUE(loadBattleScene()); }

    // A missing part reads as an empty name, which lets the table of buttons state absence as "".
    static std::string nameOf(const ObjectRef& o) { return o ? o->name() : std::string(); }
    // Unlike nameOf, this and the next two readers need an object that exists and carries the
    // component.
    static float fill(const ObjectRef& o) { return o->getComponent<Image>()->fillAmount; }
    static std::string text(const ObjectRef& o) { return o->getComponent<Text>()->text; }
    static bool clickable(const ObjectRef& o) { return o->getComponent<Button>()->interactable; }
};

TEST_F(BattleFacade, TheFightersContextIsTheControllerAndReadsItsOwnNumbers) {
    ASSERT_EQ(BattleContext::current(), static_cast<BattleContext*>(gm));
    // Comparing addresses proves that numbers() refers to the controller's own fields; a copy with
    // equal values would fail.
    EXPECT_EQ(&BattleContext::current()->numbers().Damage, &gm->Damage);
    EXPECT_GT(gm->Damage, 0);
    EXPECT_TRUE(gm->Player);
}

TEST_F(BattleFacade, TheButtonsAndSlotsOfTheSceneHaveThePartsTheRulesName) {
    // An empty string means the button has no such part: button 1 has a cooldown but no lock, and
    // buttons 0 and 4 have just an icon.
    struct Case {
        int button;
        const char *icon, *overlay, *lock, *countdown;
    };
    for (const Case c : {Case{0, "Icon", "", "", ""}, Case{1, "Icon", "Cooldown", "", "Countdown"},
                         Case{2, "Icon", "Cooldown", "Lock", "Countdown"},
                         Case{3, "Icon", "Cooldown", "Lock", "Countdown"}, Case{4, "Icon", "", "", ""}}) {
        SCOPED_TRACE(c.button);
        const Hud::SkillButton b = gm->hud().skillButton(c.button);
        EXPECT_EQ(nameOf(b.button), "Skill" + std::to_string(c.button));
        EXPECT_EQ(nameOf(b.icon), c.icon);
        EXPECT_EQ(nameOf(b.overlay), c.overlay);
        EXPECT_EQ(nameOf(b.lock), c.lock);
        EXPECT_EQ(nameOf(b.countdown), c.countdown);
    }
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(nameOf(gm->hud().diamondSlot(k).icon), "Icon");
        EXPECT_EQ(nameOf(gm->hud().diamondSlot(k).count), "Count");
    }
}

TEST_F(BattleFacade, ReportsOfTheFightersReachTheInterface) {
    BattleContext& battle = *BattleContext::current();
    // Health below zero must show as zero in both the text and the bar.
    battle.heroHealthChanged(-15);
    EXPECT_EQ(text(gm->TextHP), "0/" + std::to_string(gm->Health));
    EXPECT_FLOAT_EQ(fill(gm->imgHp), 0);

    battle.bossHealthChanged(250, 1000);
    EXPECT_FLOAT_EQ(fill(gm->imgHPBoss), 0.25f);
    EXPECT_FALSE(gm->imgHPBoss->parent()->activeSelf()) << "the bar's panel waits for the boss";

    // A skill with mana enough: paid, locked for its cooldown, counted down.
    const int mana = gm->Mana;
    // The text is written before regeneration adds its first point, so the two differ by one: from
    // 300 mana the text reads 280 while the field already holds 281.
    battle.skillAsked(1);
    EXPECT_EQ(text(gm->TextMP), std::to_string(mana - 20) + "/" + std::to_string(gm->manaGoc));
    EXPECT_EQ(gm->Mana, mana - 19) << "regeneration's first point comes at once";
    const Hud::SkillButton b = gm->hud().skillButton(1);
    EXPECT_FALSE(clickable(b.button));
    EXPECT_TRUE(b.countdown->activeSelf());
    // The cooldown in seconds times 60 frames, plus 8 frames of slack. One 0.1 s look is 6 frames,
    // so the slack covers a look that falls just short of the end.
    frames(gm->timeSkill1 * 60 + 8); // the countdown looks every 0.1 s
    EXPECT_TRUE(clickable(b.button));
    EXPECT_FALSE(b.countdown->activeSelf());

    battle.levelWon();
    EXPECT_TRUE(gm->dialogWinLose->child(0)->activeSelf());
}

} // namespace
} // namespace gb
