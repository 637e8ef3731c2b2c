// Level select: which levels are open, the ring and the connectors, stars,
// the play dialog's preview, and Play.

#include "menus/MenuFixture.h"
#include "menus/levels/DialogSelectLevel.h"
#include "menus/levels/ItemSelectLevel.h"
#include "menus/pager/ScrollSnapRect.h"

namespace gb::test {
namespace {

// Opens the level map on a chosen saved progress and checks what each level button shows, what the
// play dialog says, and what Play stores. Level numbers are zero-based in names and saved keys,
// while titles add one. Seven levels make a page, so 35 levels fill five. Dialogs and the pager
// move over several frames, and the tests tick the world between a press and the checks that need
// the movement finished.
class Levels : public MenuTest {
protected:
    void openLevels(const std::map<std::string, int>& keys = {}) {
        open("1", keys);
        press("btnLevels");
        frames(40);
    }
    std::string level(int L, const std::string& part = "") {
        return "Level" + std::to_string(L) + (part.empty() ? "" : "/" + part);
    }
    // Looks for the ring as a child of the level, whether visible or not.
    bool ringOn(int L) { return obj(level(L)).findChild("LevelRing") != nullptr; }
};

TEST(ExpPreview, FiveTimesHalfTheLevelRoundedToEvenPlusFive) {
    // Halves round to the even neighbour: level 3 gives 1.5, so 2, and 5 * 2 + 5 = 15; level 5
    // gives 2.5, also 2, and again 15.
    const int shown[] = {5, 5, 10, 15, 15, 15, 20, 25, 25, 25, 30};
    for (int L = 0; L <= 10; ++L)
        EXPECT_EQ(expPreview(L), shown[L]) << L;
}

TEST_F(Levels, LevelsOpenUpToTheHighestWithARingOnIt) {
    struct Case {
        int open;
    } cases[] = {{0}, {8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        // Each round writes the key over the same profile and loads the scene anew, so the second
        // case starts from fresh objects.
        openLevels({{"levelopen0", c.open}});
        for (int L = 0; L < 35; ++L) {
            const bool isOpen = L <= c.open;
            EXPECT_EQ(obj(level(L)).getComponent<ItemSelectLevel>()->checkUnlock, isOpen) << L;
            // activeSelf reads the object's own flag, so the result does not depend on whether its
            // parents are shown.
            EXPECT_EQ(obj(level(L, "Lock")).activeSelf(), !isOpen) << L;
            EXPECT_EQ(ringOn(L), L == c.open) << L;
            // A page's first level has no connector.
            if (L % 7 != 0) {
                EXPECT_EQ(obj("Line" + std::to_string(L)).activeSelf(), isOpen) << L;
            }
        }
    }
}

TEST_F(Levels, AWonLevelShowsItsStarsAndALockedOneRefuses) {
    openLevels({{"levelopen0", 2}, {"star10", 2}});
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(shown(level(1, "Star" + std::to_string(k)))) << k;
        // Two stars won: stars 0 and 1 are full, and star 2 is shown but empty. Level 0 is open
        // without a result and shows none.
        EXPECT_EQ(shown(level(1, "Star" + std::to_string(k) + "/Full")), k < 2) << k;
        EXPECT_FALSE(shown(level(0, "Star" + std::to_string(k)))) << k;
    }
    // press() expects the click to be accepted, so a locked level must stay pressable and refuse
    // with a notice.
    press(level(5));
    EXPECT_EQ(lastNotice(), "Not unlock!");
    EXPECT_FALSE(shown("dialogPlay"));
}

TEST_F(Levels, ThePlayDialogPreviewsTheLevel) {
    openLevels({{"levelopen0", 3}});
    struct Case {
        int level;
        const char* exp;
    } cases[] = {{0, "+5"}, {3, "+15"}};
    for (const Case& c : cases) {
        press(level(c.level));
        frames(35);
        const content::Level& R = *menu::levelOf(c.level);
        EXPECT_TRUE(shown("dialogPlay"));
        EXPECT_EQ(text("LevelTitle/txtLevel"), "Level " + std::to_string(c.level + 1));
        EXPECT_EQ(text("txtslTargetRow/txtslTarget"), std::to_string(R.totalTarget));
        // The row name is needed: find() returns the first match from the roots down, and the home
        // screen's gold label is called txtCoin too.
        EXPECT_EQ(text("txtCoinRow/txtCoin"), "+" + std::to_string(R.totalTarget * 5));
        EXPECT_EQ(text("txtExpRow/txtExp"), c.exp);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(sprite("itemDrop" + std::to_string(i)), menu::diamondOf(R.idDiamondDrop[i])->icon) << i;
        press("btnClosePlay");
        frames(35);
    }
}

TEST_F(Levels, TheMapOpensOnTheNewestLevelAndNamesThePageOnScreen) {
    openLevels({{"levelopen0", 20}});
    auto* pager = obj("MapPager").getComponent<ScrollSnapRect>();
    // Level 20 is the last of page 2, which holds levels 14 to 20.
    EXPECT_EQ(pager->currentPage(), 2);
    EXPECT_EQ(obj("DialogSelectLevel/dialog").getComponent<FocusScope>()->firstFocus.get(), &obj(level(20)));
    press("btnPrevPage");
    // Only one frame has passed since the first press, so the second arrives during the glide and
    // must still count as a further page.
    press("btnPrevPage");
    frames(90);
    EXPECT_EQ(pager->currentPage(), 0);
    press(level(3));
    EXPECT_EQ(text("txtNameMap"), DialogSelectLevel::ins->nameSpartan[0]);
    EXPECT_EQ(text("Map2/NameHolder/Name"), DialogSelectLevel::ins->nameSpartan[2]);
}

TEST_F(Levels, PlaySavesTheLevelBeforeTheBattleLoads) {
    openLevels({{"levelopen0", 4}});
    press(level(4));
    frames(35);
    // Clicked directly, since press() would also tick the world and these checks concern the
    // moment before the pending load runs.
    EXPECT_TRUE(obj("btnPlay").getComponent<Button>()->click());
    EXPECT_EQ(profile::level(*prefs), 4);
    EXPECT_TRUE(shown("Loading"));
    EXPECT_TRUE(world.sceneLoadPending());
}

TEST_F(Levels, TheScreenHidesAfterTheHomeScreensFirstMomentAndSlidesIn) {
    open("1");
    // The dialog is still active two frames after loading; it hides itself a little later, so a
    // test that looks too early finds it shown.
    EXPECT_TRUE(shown("DialogSelectLevel/dialog"));
    frames(20);
    EXPECT_FALSE(shown("DialogSelectLevel/dialog"));
    press("btnLevels");
    frames(40);
    EXPECT_NEAR(obj("DialogSelectLevel/dialog").localPosition().x, 0, 0.01);
    press("btnCloseLevels");
    frames(40);
    EXPECT_FALSE(shown("DialogSelectLevel/dialog"));
}

} // namespace
} // namespace gb::test
