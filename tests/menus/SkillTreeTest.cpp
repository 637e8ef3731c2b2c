// The skill tree: buying one skill a row, raising it to level 10, its texts.

#include "menus/MenuFixture.h"
#include "menus/skills/SkillText.h"

namespace gb::test {
namespace {

// Opens the skill tree, selects a skill, and checks the detail panel, the buy button and the saved
// row. Skills in one row are alternatives that share a level: skills 2 and 3 both belong to row 2,
// and buying either settles the row. A test selects before it presses btnBuy, since the panel and
// the purchase follow the selected skill.
class SkillTree : public MenuTest {
protected:
    void openTree(const std::map<std::string, int>& keys = {}) {
        open("1", keys);
        press("btnSkill");
        frames(40);
    }
    // A skill button of hero 0's tree, pressed as the player does.
    void select(int skill) { press("Skill0_" + std::to_string(skill)); }
    // Counts the lit marks of the ten level pips. They count only while the panel is on screen,
    // because shown() needs every parent active.
    int pipsOn() {
        int n = 0;
        for (int i = 0; i < 10; ++i)
            n += shown("Pip" + std::to_string(i) + "/On") ? 1 : 0;
        return n;
    }
};

TEST(SkillText, PlaceholdersTakeTheValuesOfTheRowsLevel) {
    content::AmountSkill s;
    s.descriable = "Hits for # more, & of the time, every *.";
    s.descriableVNI = "& # *";
    s.percent = 10;
    s.damage = 100;
    s.time = 12;
    // At level 4 damage 100 becomes 140, percent 10 becomes 22 and time 12 drops to 8; level 0
    // leaves all three unchanged. The damage value brings its own trailing space, hence the double
    // space in the expected text.
    EXPECT_EQ(menu::describeSkill(s, 4, false), "Hits for 140  more, 22% of the time, every 8s.");
    EXPECT_EQ(menu::describeSkill(s, 0, true), "10% 100  12s");
}

TEST_F(SkillTree, TheRowTextsSpeakBothLanguages) {
    struct Case {
        const char* lang;
        int skill;
        const char* label;
    } cases[] = {
        {"en", 0, "Lv. 1"},
        {"vi", 0, "Cấp. 1"},
        {"en", 14, "Unlock at Lv. 18"},
        {"vi", 14, "cấp mở khóa: 18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.skill));
        overrideDeviceLanguage(c.lang);
        openTree();
        select(c.skill);
        EXPECT_TRUE(shown("txtLevelSkill"));
        EXPECT_EQ(text("txtLevelSkill"), c.label);
        const content::AmountSkill* a = menu::skillOf(0, c.skill);
        // Skill 0 is at level 1 in a fresh profile, while skill 14 is not bought and is described
        // at level 0.
        EXPECT_EQ(text("txtMota"),
                  menu::describeSkill(*a, c.skill == 0 ? 1 : 0, std::string(c.lang) == "vi"));
    }
}

TEST_F(SkillTree, ALockedSkillSpendsNothingAndSaysNothing) {
    // Plenty of gold, so the lock is the only thing that can stop the purchase.
    openTree({{"coin", 99999}});
    select(14);
    EXPECT_FALSE(pressable("btnBuy"));
    // Without this, press() would fail the test on the disabled button and the handler's own check
    // would not be reached.
    obj("btnBuy").getComponent<Button>()->setInteractable(true); // even forced, the press is refused
    press("btnBuy");
    EXPECT_EQ(profile::coin(*prefs), 99999);
    EXPECT_FALSE(profile::rowBought(*prefs, 0, 8));
    EXPECT_EQ(lastNotice(), "");
}

TEST_F(SkillTree, BuyingOneSkillOfARowClosesItsAlternatives) {
    openTree({{"levelhero0", 3}, {"coin", 1000}});
    select(3);
    EXPECT_EQ(text("Detail/Price/txtCoin"), "300");
    EXPECT_TRUE(pressable("btnBuy"));
    press("btnBuy");
    EXPECT_EQ(profile::coin(*prefs), 700);
    EXPECT_TRUE(profile::passiveChosen(*prefs, 0, 3));
    // The parentheses keep the commas in the braces from being read as separate macro arguments.
    EXPECT_EQ(obj("Skill0_3/Icon").getComponent<Image>()->getColor(), (Color32{255, 255, 255, 255}));
    EXPECT_TRUE(shown("Tree0_3"));
    EXPECT_FALSE(shown("Tree0_2"));
    // The alternative shows the row's level, and cannot be bought any more.
    select(2);
    EXPECT_EQ(text("txtLevelSkill"), "Lv. 1");
    EXPECT_EQ(pipsOn(), 1);
    EXPECT_FALSE(pressable("btnBuy"));
}

TEST_F(SkillTree, RaisingCostsMoreEachLevelAndStopsAtTen) {
    const int step = menu::skillOf(0, 1)->coinIncrease;
    // Raising from level 9 costs step * 9, which leaves step * 10 - 1: one coin less than the
    // price shown at level 10.
    openTree({{"levelchar0skill1", 9}, {"coin", step * 9 + step * 10 - 1}});
    select(1);
    EXPECT_EQ(text("Detail/Price/txtCoin"), std::to_string(step * 9));
    press("btnBuy");
    EXPECT_EQ(profile::skillRowLevel(*prefs, 0, 1), 10);
    EXPECT_EQ(text("Detail/Price/txtCoin"), std::to_string(step * 10));
    EXPECT_EQ(pipsOn(), 10);
    EXPECT_EQ(text("txtCoin2"), std::to_string(step * 10 - 1));
    // At the top: nothing happens and nothing is said.
    press("btnBuy");
    EXPECT_EQ(profile::skillRowLevel(*prefs, 0, 1), 10);
    EXPECT_EQ(profile::coin(*prefs), step * 10 - 1);
    // The gold is one short here, yet no shortage is reported, so the level limit has to be tested
    // before the price.
    EXPECT_EQ(lastNotice(), "");
}

TEST_F(SkillTree, TooLittleGoldForAPurchaseSaysSo) {
    overrideDeviceLanguage("vi");
    openTree({{"levelhero0", 3}, {"coin", 299}});
    select(2);
    // The button stays pressable with too little gold; the shortage is found on the press and
    // answered with a notice.
    press("btnBuy");
    EXPECT_EQ(lastNotice(), "Không đủ vàng");
    EXPECT_FALSE(profile::rowBought(*prefs, 0, 2));
}

TEST_F(SkillTree, EachHeroSeesOwnTree) {
    openTree({{"selecthero", 1}});
    EXPECT_TRUE(shown("ListWarrior"));
    EXPECT_FALSE(shown("ListSpartan"));
    // select() names hero 0's buttons, so hero 1's skill is pressed by its full name.
    press("Skill1_1");
    EXPECT_EQ(sprite("Detail/icon"), menu::skillOf(1, 1)->icon);
}

} // namespace
} // namespace gb::test
