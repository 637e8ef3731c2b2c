// The home screen: the selected hero's background and model, the stat and
// gold labels, dialogs hiding the corner buttons, the gold gift by video.

#include "menus/MenuFixture.h"
#include "menus/home/ControlHome.h"

namespace gb::test {
namespace {

using HomeScreen = MenuTest;

TEST_F(HomeScreen, ShowsTheSelectedHerosBackgroundLevelAndStoredBaseStats) {
    // Hero 1 at level 7, holding a weapon with an attack bonus: the labels show the stored values only.
    open("1", {{"selecthero", 1}, {"levelhero1", 7}, {"char1unlockwp3", 1}, {"equipwphero1", 3}});
    EXPECT_TRUE(shown("bgDarkNight"));
    EXPECT_FALSE(shown("bgSpartan"));
    EXPECT_EQ(text("txtLV"), "Lv : 7");
    // No attack, defence, health or mana is set above, so these are hero 1's starting values.
    // Neither level 7 nor the weapon's bonus may change them.
    EXPECT_EQ(text("txtAtk"), "100");
    EXPECT_EQ(text("txtDef"), "10");
    EXPECT_EQ(text("txtHP"), "1300");
    EXPECT_EQ(text("txtMp"), "300");
    for (const char* gold : {"txtCoin", "txtCoin1", "txtCoin2"})
        EXPECT_EQ(text(gold), "500") << gold;
    // The model wears the equipped weapon.
    std::vector<HeroWarrior*> models;
    world.findObjectsOfType<HeroWarrior>(models);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(models.empty());
    for (HeroWarrior* m : models)
        EXPECT_EQ(m->ske->skeleton()->attachment("sword"), "sword_3");
}

TEST_F(HomeScreen, EachScalingDialogHidesTheCornerButtonsUntilItCloses) {
    open("1");
    // One word builds the three names: "Weapon" gives btnWeapon, DialogWeapon/dialog and
    // btnCloseWeapon. The four dialogs share one opened screen, so each must bring the corner
    // buttons back before the next is tried.
    for (const char* dialog : {"Weapon", "Upgrade", "Skill", "Inventory"}) {
        SCOPED_TRACE(dialog);
        press(std::string("btn") + dialog);
        // The dialog scales open over several frames, and closes over several more below, so each
        // look waits for the movement to end.
        frames(40);
        EXPECT_TRUE(shown(std::string("Dialog") + dialog + "/dialog"));
        for (const char* corner : {"btnSetting", "btnBack", "btnExit"})
            EXPECT_FALSE(shown(corner)) << corner;
        press(std::string("btnClose") + dialog);
        frames(30);
        EXPECT_FALSE(shown(std::string("Dialog") + dialog + "/dialog"));
        for (const char* corner : {"btnSetting", "btnBack", "btnExit"})
            EXPECT_TRUE(shown(corner)) << corner;
    }
}

TEST_F(HomeScreen, EveryWatchedGiftVideoPaysFiveHundredAndShowsTheReward) {
    open("1");
    press("btnGift");
    EXPECT_TRUE(shown("Offer"));
    // No video yet: the notice, and no gold.
    press("btnWatch");
    EXPECT_EQ(lastNotice(), "Please try again later, Good luck!");
    EXPECT_EQ(profile::coin(*prefs), 500);
    // The purpose is recorded by the press itself, even when there was no video to show.
    EXPECT_EQ(profile::videoPurpose(*prefs), profile::VideoPurpose::GoldGift);

    for (int round = 1; round <= 2; ++round) {
        ads.video.loaded = true;
        // In round 1 the offer is still open from the failed try. The reward closes it, so round 2
        // has to open it again.
        if (!shown("Offer")) press("btnGift");
        press("btnWatch");
        ads.watch();
        frames(2);
        // The gift adds up from the 500 at the start: 1000 after the first video, 1500 after the
        // second.
        EXPECT_EQ(profile::coin(*prefs), 500 + 500 * round);
        EXPECT_TRUE(shown("Reward"));
        EXPECT_FALSE(shown("Offer"));
        EXPECT_EQ(text("txtCoin"), std::to_string(500 + 500 * round));
        press("btnTakeGift");
        EXPECT_FALSE(shown("Reward"));
    }
    // The press made before a video was loaded is not counted as a showing.
    EXPECT_EQ(ads.video.shows, 2);
}

TEST_F(HomeScreen, ExitShowsTheAdvertAndQuitsOneAndAHalfSecondsLater) {
    open("1");
    press("btnExit");
    EXPECT_TRUE(shown("dialogExit"));
    press("btnStay");
    EXPECT_FALSE(shown("dialogExit"));
    press("btnExit");
    press("btnQuit");
    EXPECT_TRUE(shown("imgExit"));
    EXPECT_EQ(ads.calls.back(), "showFullAdsNormal");
    // At 60 frames a second 1.5 s is 90 frames. The looks after 85 and 95 frames leave a margin of
    // five on either side.
    frames(85);
    EXPECT_FALSE(world.quitRequested());
    frames(10);
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(HomeScreen, HidingAndShowingTheModelReadsTheSavedWeaponAgain) {
    open("1");
    GameObject& bg = obj("bgSpartan");
    HeroSpartan* model = bg.getComponentInChildren<HeroSpartan>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->ske->skeleton()->attachment("spear"), "spear_0");
    // The weapon is changed while the model is hidden, so the new look can only come from showing
    // it again. The model pointer is used afterwards: hiding does not destroy it.
    bg.setActive(false);
    prefs->setInt("char0unlockwp2", 1);
    profile::equipWeapon(*prefs, 0, 2);
    bg.setActive(true);
    EXPECT_EQ(model->ske->skeleton()->attachment("spear"), "spear_2");
    EXPECT_EQ(model->ske->skeleton()->attachment("armor"), "armor_2");
}

TEST_F(HomeScreen, KeysAndAGamepadMoveTheFocusPressAndGoBack) {
    open("1");
    UiSystem* ui = UiSystem::of(world);
    FocusNavigator* nav = FocusNavigator::of(world);
    // Both helpers feed a press together with its release, so nothing stays held into the next
    // step, then run two frames for it to take effect.
    auto key = [&](const char* k) {
        ui->feed(InputEvent::key(true, k));
        ui->feed(InputEvent::key(false, k));
        frames(2);
    };
    auto pad = [&](const char* b) {
        ui->feed(InputEvent::padButton(true, 0, b));
        ui->feed(InputEvent::padButton(false, 0, b));
        frames(2);
    };
    key("return"); // the first key shows where the focus is
    ASSERT_NE(nav->focused(), nullptr);
    EXPECT_EQ(nav->focused()->name(), "btnLevels");
    // The first key only revealed the focus on btnLevels without pressing it, so this one moves on
    // from there.
    key("left");
    EXPECT_EQ(nav->focused()->name(), "btnInventory");
    pad("a"); // the gamepad's A presses
    frames(40);
    EXPECT_TRUE(shown("DialogInventory/dialog"));
    EXPECT_EQ(nav->focused()->name(), "Cell0");
    pad("dpdown");
    // One step down goes from Cell0 to Cell4, as the cells run four to a row.
    EXPECT_EQ(nav->focused()->name(), "Cell4");
    key("escape"); // back closes the dialog and the focus returns to its button
    frames(30);
    EXPECT_FALSE(shown("DialogInventory/dialog"));
    EXPECT_EQ(nav->focused()->name(), "btnInventory");
    pad("b"); // back on the home screen asks to leave
    EXPECT_TRUE(shown("dialogExit"));
    // The focus lands on the button that stays, so pressing A at once would not quit.
    EXPECT_EQ(nav->focused()->name(), "btnStay");
}

} // namespace
} // namespace gb::test
