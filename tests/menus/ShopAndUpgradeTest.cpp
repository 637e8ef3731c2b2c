// The weapon shop and the stat upgrade.

#include "menus/MenuFixture.h"

namespace gb::test {
namespace {

// Checks the weapon shop and the stat upgrade on the home scene, comparing the saved profile with
// the labels, buttons and notices after each press. The open helpers here load nothing: a test
// first calls open() with its saved keys, then openShop or openUpgrade, which press the button and
// wait 40 frames. Language overrides are set before the scene loads. lastNotice() also clears the
// notices, so each call reports what has appeared since the one before, and an empty string means
// no notice.
class Shop : public MenuTest {
protected:
    void openShop() {
        press("btnWeapon");
        frames(40);
    }
};

// Builds the path from the list's content object down, so a part such as Body/Extra is looked up
// in the cell of weapon w and not in the first cell that has one.
std::string cell(int w, const std::string& part) {
    return "content/Weapon" + std::to_string(w) + "/" + part;
}

TEST_F(Shop, ListsEveryWeaponWithItsFirstLevelBonusesAndLocks) {
    // Weapon 1 at level 3 is still listed with its position-0 bonuses.
    open("1", {{"levelhero0", 4}, {"char0unlockwp1", 3}});
    openShop();
    const auto& weapons = menu::weaponsOf(0);
    // Fatal on purpose: the cells and the weapons table are read by the same index below, which
    // means nothing if the counts differ.
    ASSERT_EQ(obj("content").childCount(), weapons.size());
    EXPECT_EQ(world.findPath("item"), nullptr); // the pattern cell is gone
    EXPECT_EQ(text(cell(1, "Body/Attack/Label")), "+" + std::to_string(weapons[1].str[0]));
    // Weapon 2 has no defence at level 0: its badge is the mana one.
    EXPECT_EQ(sprite(cell(2, "Body/Extra")), "ui/icons/stat_mana");
    EXPECT_EQ(text(cell(2, "Body/Extra/Label")), "+" + std::to_string(weapons[2].mana[0]));
    EXPECT_EQ(sprite(cell(0, "Body/Extra")), "ui/icons/stat_defence");
    // Needs level 6, the hero is 4: locked, and nothing under the lock can be pressed.
    EXPECT_TRUE(shown(cell(2, "Lock")));
    EXPECT_EQ(text(cell(2, "Lock/Label")), "Unlock at Lv 6");
    // Asks the button's state instead of calling press(), which would report a failure for a
    // button that does not take the click.
    EXPECT_FALSE(pressable(cell(2, "Body/BuyButton")));
    EXPECT_FALSE(shown(cell(1, "Lock")));
    // Owned: the equip button instead of the price; equipped: the marker.
    EXPECT_TRUE(shown(cell(1, "Body/EquipButton")));
    EXPECT_FALSE(shown(cell(1, "Body/BuyButton")));
    // Weapon 0 is the one a first-run profile has equipped.
    EXPECT_TRUE(shown(cell(0, "Body/EquippedMark")));
}

TEST_F(Shop, TheLockSpeaksThePlayersLanguage) {
    overrideDeviceLanguage("vi");
    open("1", {{"levelhero0", 4}});
    openShop();
    EXPECT_EQ(text(cell(2, "Lock/Label")), "Mở khóa ở cấp độ 6");
}

TEST_F(Shop, BuyingNeedsTheWholePriceAndDoesNotEquip) {
    struct Case {
        // The price is 300: one coin less buys nothing and keeps the 299, the exact amount buys
        // and leaves 0.
        int gold;
        bool bought;
    } cases[] = {{299, false}, {300, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        open("1", {{"coin", c.gold}, {"levelhero0", 3}});
        openShop();
        press(cell(1, "Body/BuyButton"));
        EXPECT_EQ(profile::ownsWeapon(*prefs, 0, 1), c.bought);
        EXPECT_EQ(profile::coin(*prefs), c.bought ? 0 : c.gold);
        EXPECT_EQ(text("txtCoin"), std::to_string(profile::coin(*prefs)));
        EXPECT_EQ(lastNotice(), c.bought ? "" : "Not enough gold!");
        EXPECT_EQ(shown(cell(1, "Body/EquipButton")), c.bought);
        // Still weapon 0 after a purchase; equipping takes its own press.
        EXPECT_EQ(profile::equippedWeapon(*prefs, 0), 0);
        // A new profile for the next round. open() rewrites only the keys it is given, so a bought
        // weapon would otherwise stay owned. The store pointer must be set again at once, because
        // the assignment has destroyed the store it pointed to.
        prefs = PrefStore::openInMemory();
        PrefStore::setCurrent(prefs.get());
        writeFirstRunProfileIfMissing(*prefs, 12);
    }
}

TEST_F(Shop, EquippingMovesTheMarkerAndDressesTheHomeModel) {
    open("1", {{"selecthero", 1}, {"levelhero1", 6}, {"char1unlockwp2", 1}});
    openShop();
    // The marker is itself a button; pressing it gives a notice and changes nothing.
    press(cell(0, "Body/EquippedMark"));
    EXPECT_EQ(lastNotice(), "Equipped");
    press(cell(2, "Body/EquipButton"));
    EXPECT_EQ(profile::equippedWeapon(*prefs, 1), 2);
    EXPECT_TRUE(shown(cell(2, "Body/EquippedMark")));
    EXPECT_TRUE(shown(cell(0, "Body/EquipButton")));
    EXPECT_FALSE(shown(cell(0, "Body/EquippedMark")));
    HeroWarrior* model = obj("bgDarkNight").getComponentInChildren<HeroWarrior>();
    // The model on the home screen must change its sword attachment along with the saved choice,
    // without a reload.
    EXPECT_EQ(model->ske->skeleton()->attachment("sword"), "sword_2");
}

// Expects the scene to be open already. Row 0 of the dialog raises attack.
class Upgrade : public MenuTest {
protected:
    void openUpgrade() {
        press("btnUpgrade");
        frames(40);
    }
};

TEST_F(Upgrade, TheLevelComesFirstThenTheGold) {
    struct Case {
        const char* lang;
        // The stat's level must be below the hero's: 5 against 5 is refused even with 9999 gold,
        // while 3 against 5 passes on to the price. At level 3 that is 30, so 29 fails and 30
        // succeeds.
        int heroLevel, attackLevel, gold;
        const char* notice; // empty: the step is made
    } cases[] = {
        {"en", 1, 1, 9999, "Need more level!"}, // a fresh hero cannot upgrade anything
        {"vi", 1, 1, 9999, "Cần đạt cấp cao hơn!"},
        {"en", 5, 5, 9999, "Need more level!"},
        {"en", 5, 3, 29, "Not enough Gold!"},
        {"vi", 5, 3, 29, "Không đủ vàng"},
        {"en", 5, 3, 30, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.heroLevel) + " " + std::to_string(c.gold));
        overrideDeviceLanguage(c.lang);
        open("1", {{"levelhero0", c.heroLevel}, {"lvstr0", c.attackLevel}, {"coin", c.gold}});
        openUpgrade();
        // Read after loading and before the press, so the check is on the gain of 10 and not on a
        // fixed base value.
        const int before = profile::stat(*prefs, 0, profile::Stat::Attack);
        press("UpgradeRow0/btnUpgrade0");
        EXPECT_EQ(lastNotice(), c.notice);
        const bool made = std::string(c.notice).empty();
        EXPECT_EQ(profile::stat(*prefs, 0, profile::Stat::Attack), before + (made ? 10 : 0));
        EXPECT_EQ(profile::coin(*prefs), c.gold - (made ? 30 : 0));
        if (made) {
            EXPECT_EQ(profile::statLevel(*prefs, 0, profile::Stat::Attack), 4);
            EXPECT_EQ(text("UpgradeRow0/txtLevel"), "4");
            // The price shown is now that of the next step: 40 at level 4, after 30 at level 3.
            EXPECT_EQ(text("UpgradeRow0/txtCoin"), "40");
            EXPECT_EQ(text("UpgradeRow0/txtCurrent"), std::to_string(before + 10));
            // The home screen's labels change at once.
            EXPECT_EQ(text("txtAtk"), std::to_string(before + 10));
            EXPECT_EQ(text("txtCoin"), "0");
        }
    }
}

TEST_F(Upgrade, TheDefenceRowsVietnameseNoticeHasNoExclamationMark) {
    overrideDeviceLanguage("vi");
    open("1");
    openUpgrade();
    press("UpgradeRow1/btnUpgrade1");
    // A fresh hero's level is too low in both rows, so the two notices differ in nothing but the
    // closing mark, which the exact comparison catches.
    EXPECT_EQ(lastNotice(), "Cần đạt cấp cao hơn");
    press("UpgradeRow3/btnUpgrade3");
    EXPECT_EQ(lastNotice(), "Cần đạt cấp cao hơn!");
}

} // namespace
} // namespace gb::test
