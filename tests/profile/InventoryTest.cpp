// Diamonds, inventory slots and crafting a weapon upgrade from four materials.

#include "ProfileFixture.h"

namespace gb::profile {
namespace {

// Recipes 1 and 2: weapon level 1 needs 2 of kind 0, 3 of 1, 1 of 2 and 4 of 3; level 2 names
// kind 5 twice.
content::DataDiamond recipes() {
    content::DataDiamond d;
    d.slDiamond.resize(12);
    // The index is the weapon's current level. Entry 0 stays empty, and a weapon at level 3 finds
    // no entry.
    d.UpgradeWeapon.resize(3);
    d.UpgradeWeapon[1] = {{0, 1, 2, 3}, {2, 3, 1, 4}};
    // Kind 5 is listed twice with 2 each, so the recipe takes 4 of it in all.
    d.UpgradeWeapon[2] = {{5, 6, 5, 7}, {2, 1, 2, 1}};
    return d;
}

void give(PrefStore& store, int h, std::initializer_list<std::pair<int, int>> counts) {
    // addDiamond adds a single diamond, so a count of n takes n calls.
    for (const auto& [d, n] : counts)
        for (int i = 0; i < n; ++i)
            addDiamond(store, h, d);
}

using Craft = test::ProfileTest;

TEST_F(Craft, AllFourMaterialsRaiseTheWeaponAndAreSpentExactly) {
    // Exact amounts except for kind 1, where 5 are given and 3 needed, so 2 must be left over.
    give(store, 1, {{0, 2}, {1, 5}, {2, 1}, {3, 4}});
    EXPECT_EQ(craft(store, 1, 0, recipes()), Purchase::Done);
    EXPECT_EQ(weaponLevel(store, 1, 0), 2);
    for (const auto& [d, left] : {std::pair{0, 0}, {1, 2}, {2, 0}, {3, 0}})
        EXPECT_EQ(diamondCount(store, 1, d), left) << "kind " << d;
}

TEST_F(Craft, AMaterialShortIsRefusedAndNothingChanges) {
    // Only kind 3 is short, with 3 of the 4 needed. The comparison of all entries would also
    // reveal a material that was taken before the shortage was noticed.
    give(store, 0, {{0, 2}, {1, 3}, {2, 1}, {3, 3}});
    const auto before = store.entries();
    EXPECT_EQ(craft(store, 0, 0, recipes()), Purchase::NotEnoughMaterial);
    EXPECT_EQ(store.entries(), before);
}

TEST_F(Craft, MaterialsAreCountedAtEachCraftSoNoCountGoesBelowZero) {
    // Enough for one craft only: afterwards 1 of kind 0 is left and none of the others. Weapon 4
    // is also at level 1, so it asks for the same recipe again.
    give(store, 0, {{0, 3}, {1, 3}, {2, 1}, {3, 4}});
    store.setInt("char0unlockwp4", 1);
    EXPECT_EQ(craft(store, 0, 0, recipes()), Purchase::Done);
    EXPECT_EQ(craft(store, 0, 4, recipes()), Purchase::NotEnoughMaterial) << "the first craft used them";
    EXPECT_EQ(weaponLevel(store, 0, 4), 1);
    for (int d = 0; d < 4; ++d)
        EXPECT_GE(diamondCount(store, 0, d), 0) << "kind " << d;
}

TEST_F(Craft, AKindNamedTwiceIsNeededTwiceOver) {
    store.setInt("char0unlockwp0", 2);
    // Three of kind 5 would satisfy either entry of 2 on its own, but not both together, so
    // checking the entries one by one is not enough.
    give(store, 0, {{5, 3}, {6, 1}, {7, 1}});
    EXPECT_EQ(craft(store, 0, 0, recipes()), Purchase::NotEnoughMaterial) << "4 of kind 5 in all";
    give(store, 0, {{5, 1}});
    EXPECT_EQ(craft(store, 0, 0, recipes()), Purchase::Done);
    EXPECT_EQ(diamondCount(store, 0, 5), 0);
    EXPECT_EQ(weaponLevel(store, 0, 0), 3);
}

TEST_F(Craft, NoRecipeOrNoWeaponIsRefused) {
    store.setInt("char0unlockwp0", 3);
    EXPECT_EQ(craft(store, 0, 0, recipes()), Purchase::AtMaximum);
    // No level was ever stored for weapon 6, and that is reported before any recipe matters.
    EXPECT_EQ(craft(store, 0, 6, recipes()), Purchase::NotOwned);
    EXPECT_EQ(weaponLevel(store, 0, 0), 3);
}

using UnlockSlot = test::ProfileTest;

TEST_F(UnlockSlot, AHundredGoldOpensTheNextSlotUpToThirtyTwo) {
    EXPECT_EQ(inventorySlots(store, 0), kFirstInventorySlots);
    // One gold short of the price, so the slot count has to stay at 16.
    store.setInt("coin", 99);
    EXPECT_EQ(unlockSlot(store, 0), Purchase::NotEnoughGold);
    EXPECT_EQ(inventorySlots(store, 0), 16);
    store.setInt("coin", 100);
    EXPECT_EQ(unlockSlot(store, 0), Purchase::Done);
    EXPECT_EQ(inventorySlots(store, 0), 17);
    EXPECT_EQ(coin(store), 0);
    store.setInt("inventory0", kMaxInventorySlots);
    store.setInt("coin", 1000);
    // The limit counts even with plenty of gold, and nothing is charged for the refusal.
    EXPECT_EQ(unlockSlot(store, 0), Purchase::AtMaximum);
    EXPECT_EQ(coin(store), 1000);
    EXPECT_EQ(inventorySlots(store, 1), 16);
}

} // namespace
} // namespace gb::profile
