// The inventory: the grid's two pages of slots, buying a slot, equipping from
// it, and crafting a weapon's next level from diamonds.

#include "menus/MenuFixture.h"
#include "menus/inventory/DialogInventory.h"
#include "menus/inventory/ItemInventory.h"

namespace gb::test {
namespace {

// Drives the bag dialog through button presses, then checks the saved profile, the labels and
// sprites, and the state of the cells. The same sixteen cells serve both pages, so the slot behind
// a cell depends on whether btnPage was pressed. Saved keys must be written before the scene
// loads; openBag keeps that order and then ticks 40 frames so the dialog is up before a test
// touches a cell. Recipes and weapon bonuses are read from the loaded content, so the expected
// values follow it.
class Bag : public MenuTest {
protected:
    void openBag(const std::map<std::string, int>& keys = {}) {
        open("1", keys);
        press("btnInventory");
        frames(40);
    }
    ItemInventory& cell(int c) { return *obj("Cell" + std::to_string(c)).getComponent<ItemInventory>(); }
    // False also covers a cell that does not exist, because shown() treats a missing object and a
    // hidden one alike.
    bool locked(int c) { return shown("Cell" + std::to_string(c) + "/Lock"); }
    void clickCell(int c) { press("Cell" + std::to_string(c)); }
    // Diamonds for a recipe, short of `missing` of its last material.
    std::map<std::string, int> materialsOf(int level, int missing) {
        std::map<std::string, int> keys;
        // The index is the weapon's present level: entry 1 is the recipe that takes it from level
        // 1 to 2. Amounts are summed with +=, so a material named twice in a recipe gets its full
        // total, and the shortage comes off the fourth entry alone.
        const content::CraftDiamond& r = menu::diamondTable().UpgradeWeapon[static_cast<std::size_t>(level)];
        for (std::size_t m = 0; m < 4; ++m)
            keys["sldiamond0" + std::to_string(r.idNguyenLieu[m])] +=
                r.slNguyenLieu[m] - (m == 3 ? missing : 0);
        return keys;
    }
};

TEST_F(Bag, AFreshBagOpensSixteenSlotsAndSellsTheSeventeenthForAHundred) {
    openBag();
    for (int c = 0; c < 16; ++c)
        EXPECT_FALSE(locked(c)) << c;
    // From here the cells stand for slots 17 to 32: cell 0 is the seventeenth, cell 2 the
    // nineteenth.
    press("btnPage");
    for (int c = 0; c < 16; ++c)
        EXPECT_TRUE(locked(c)) << c;
    EXPECT_EQ(obj("imgNexttab").localScale().x, -1);
    // Only the first locked slot is for sale.
    clickCell(2);
    EXPECT_EQ(lastNotice(), "Slot is not unlock!");
    EXPECT_FALSE(shown("dialogUnlockSlot"));
    clickCell(0);
    EXPECT_TRUE(shown("dialogUnlockSlot"));
    press("btnYesUnLock");
    EXPECT_EQ(profile::inventorySlots(*prefs, 0), 17);
    // The first-run profile holds 500 gold, and the slot took 100.
    EXPECT_EQ(profile::coin(*prefs), 400);
    EXPECT_EQ(text("txtCoin"), "400");
    EXPECT_FALSE(locked(0));
    EXPECT_TRUE(cell(0).unlock);
    EXPECT_FALSE(shown("dialogUnlockSlot"));
}

TEST_F(Bag, ASlotNeedsAHundredGold) {
    overrideDeviceLanguage("vi");
    // One coin below the price, so the refusal must leave both the slot count and the lock as they
    // were.
    openBag({{"coin", 99}});
    press("btnPage");
    clickCell(0);
    press("btnYesUnLock");
    EXPECT_EQ(lastNotice(), "Không đủ vàng");
    EXPECT_EQ(profile::inventorySlots(*prefs, 0), 16);
    EXPECT_TRUE(locked(0));
}

TEST_F(Bag, TheHeroViewListsOwnedWeaponsOnlyAndEquipsFromTheDialog) {
    // The value of an unlock key is the weapon's level. Weapon 0 is owned from the first run, so
    // the cells hold weapons 0, 2 and 5 without gaps, and cell 1 carries id 2.
    openBag({{"char0unlockwp2", 2}, {"char0unlockwp5", 1}, {"sldiamond03", 4}, {"levelhero0", 15}});
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(cell(c).loai, ItemInventory::Loai::weap) << c;
    EXPECT_EQ(cell(1).id, 2);
    EXPECT_EQ(cell(3).loai, ItemInventory::Loai::none); // no diamonds in the hero view
    EXPECT_TRUE(shown("Cell0/Body/Equipped"));
    EXPECT_FALSE(shown("Cell1/Body/Equipped"));
    // Weapon 2 at level 2 shows element 1 of its arrays; it has no defence, so the mana bonus.
    clickCell(1);
    const content::DetailWeapon& w = *menu::weaponOf(0, 2);
    EXPECT_TRUE(shown("dialogEquip"));
    EXPECT_EQ(text("ChiSo0/Label"), "+" + std::to_string(w.str[1]));
    EXPECT_EQ(text("ChiSo2/Label"), "+" + std::to_string(w.mana[1]));
    EXPECT_EQ(sprite("ChiSo2"), "ui/icons/stat_mana");
    EXPECT_EQ(sprite("lvWP"), "ui/frames/weapon_level_2");
    press("btnEquip");
    // One press has to reach the profile, the dialog, the cell markers, the hero's weapon icon and
    // the skeleton's spear together.
    EXPECT_EQ(profile::equippedWeapon(*prefs, 0), 2);
    EXPECT_FALSE(shown("dialogEquip"));
    EXPECT_TRUE(shown("Cell1/Body/Equipped"));
    EXPECT_EQ(sprite("Character0/WeaponIcon"), w.icon);
    EXPECT_EQ(obj("bgSpartan").getComponentInChildren<HeroSpartan>()->ske->skeleton()->attachment("spear"),
              "spear_2");
}

TEST_F(Bag, CraftingWithThreeOfFourMaterialsIsRefused) {
    // Everything for the step from level 1 to 2 except one piece of the fourth material, which is
    // why that icon alone is drawn at alpha 100.
    openBag(materialsOf(1, 1));
    press("TabCraft");
    clickCell(0);
    EXPECT_TRUE(shown("mainWPUpgrade"));
    for (int m = 0; m < 3; ++m)
        EXPECT_EQ(obj("Material" + std::to_string(m)).getComponent<Image>()->getColor().a, 255) << m;
    EXPECT_EQ(obj("Material3").getComponent<Image>()->getColor().a, 100);
    press("btnCombine");
    EXPECT_EQ(lastNotice(), "Not enough Material!");
    EXPECT_EQ(profile::weaponLevel(*prefs, 0, 0), 1);
}

TEST_F(Bag, CombiningSpendsExactlyTheRecipeAndASecondPressFindsItSpent) {
    const content::CraftDiamond& r = menu::diamondTable().UpgradeWeapon[1];
    openBag(materialsOf(1, 0));
    press("TabCraft");
    clickCell(0);
    const std::string label = text("Material0/Label");
    // The label reads owned/needed, and the two are equal because exactly one recipe's worth was
    // saved.
    EXPECT_EQ(label, std::to_string(r.slNguyenLieu[0]) + "/" + std::to_string(r.slNguyenLieu[0]));
    press("btnCombine");
    EXPECT_EQ(profile::weaponLevel(*prefs, 0, 0), 2);
    EXPECT_TRUE(shown("dialogComplete"));
    EXPECT_EQ(sprite("iconLevelComplete"), "ui/frames/weapon_level_2");
    for (int m = 0; m < 4; ++m)
        EXPECT_EQ(profile::diamondCount(*prefs, 0, r.idNguyenLieu[m]), 0) << m;
    // Pressed again with the same selection: the materials are counted anew, none is there.
    press("btnCombine");
    EXPECT_EQ(lastNotice(), "Not enough Material!");
    EXPECT_EQ(profile::weaponLevel(*prefs, 0, 0), 2);
    for (int m = 0; m < 4; ++m)
        EXPECT_GE(profile::diamondCount(*prefs, 0, r.idNguyenLieu[m]), 0) << m;
    // Closing the pop-up shows the weapon's next recipe.
    press("btnOkComplete");
    EXPECT_EQ(sprite("mainWPUpgrade/Frame"), "ui/frames/weapon_level_2");
}

TEST_F(Bag, AWeaponAtItsHighestLevelHasNoRecipe) {
    // Level 5 is the top. The 99 diamonds show that owning material does not bring up a recipe,
    // and the refusal uses the same notice as a shortage.
    openBag({{"char0unlockwp0", 5}, {"sldiamond00", 99}});
    press("TabCraft");
    clickCell(0);
    for (int m = 0; m < 4; ++m)
        EXPECT_FALSE(shown("Material" + std::to_string(m))) << m;
    press("btnCombine");
    EXPECT_EQ(lastNotice(), "Not enough Material!");
    EXPECT_EQ(profile::weaponLevel(*prefs, 0, 0), 5);
}

TEST_F(Bag, DiamondsThatDoNotFitOnPageOneContinueOnPageTwo) {
    // Twenty diamond kinds, one of each, and three weapons: page 1 holds kinds 0 to 12.
    content::ContentTables tables = gameContent();
    // The tables are changed in a copy and put in place before the scene loads. The fixture's
    // constructor loads the content again for each test, so the extra kinds do not leak.
    tables.dataDiamond.slDiamond.resize(20, tables.dataDiamond.slDiamond.back());
    setGameContent(std::move(tables));
    // 32 slots open both pages, enough for 3 weapons and 20 diamond kinds.
    std::map<std::string, int> keys = {{"char0unlockwp1", 1}, {"char0unlockwp2", 1}, {"inventory0", 32}};
    for (int d = 0; d < 20; ++d)
        keys["sldiamond0" + std::to_string(d)] = 1;
    openBag(keys);
    press("TabCraft");
    EXPECT_EQ(cell(3).loai, ItemInventory::Loai::diamond);
    EXPECT_EQ(cell(3).id, 0);
    EXPECT_EQ(cell(15).id, 12);
    EXPECT_EQ(text("Cell15/Body/Count"), "x1");
    press("btnPage");
    EXPECT_EQ(cell(0).loai, ItemInventory::Loai::diamond);
    EXPECT_EQ(cell(0).id, 13);
    // Cell 6 of page 2 is position 16 + 6 = 22; less the three weapons, that is kind 19, the last
    // one.
    EXPECT_EQ(cell(6).id, 19);
    EXPECT_EQ(cell(7).loai, ItemInventory::Loai::none);
}

} // namespace
} // namespace gb::test
