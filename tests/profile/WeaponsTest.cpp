// Buying and equipping weapons.

#include "ProfileFixture.h"

namespace gb::profile {
namespace {

using BuyWeapon = test::ProfileTest;
using Weapon = content::DetailWeapon;

TEST_F(BuyWeapon, GoldExactlyThePriceBuysItAtLevelOneWithoutEquippingIt) {
    store.setInt("coin", 300);
    resetBattleTallies(store);
    EXPECT_FALSE(ownsWeapon(store, 1, 2));
    // Level 0 stands for a weapon not owned; buying it writes level 1.
    EXPECT_EQ(weaponLevel(store, 1, 2), 0);
    EXPECT_EQ(buyWeapon(store, 1, 2, Weapon{.levelUnlock = 1, .price = 300}), Purchase::Done);
    EXPECT_TRUE(ownsWeapon(store, 1, 2));
    EXPECT_EQ(weaponLevel(store, 1, 2), 1);
    EXPECT_EQ(coin(store), 0);
    EXPECT_EQ(coinInLevel(store), -300);
    EXPECT_EQ(equippedWeapon(store, 1), 0) << "the weapon worn before stays on";
    EXPECT_FALSE(ownsWeapon(store, 0, 2)) << "the other hero does not own it";
}

TEST_F(BuyWeapon, RefusalsWriteNothing) {
    store.setInt("coin", 299);
    store.setInt("char0unlockwp1", 3); // crafted up to level 3
    struct Case {
        int w, price, levelUnlock;
        Purchase why;
    };
    // With 299 gold, a price of 300 is one short. The other cases cost 10, so gold cannot be their
    // reason: one needs hero level 2 on a fresh profile, one is owned already, and -1 is no
    // weapon.
    for (const Case c : {Case{2, 300, 1, Purchase::NotEnoughGold}, Case{2, 10, 2, Purchase::NeedLevel},
                         Case{1, 10, 1, Purchase::AlreadyOwned}, Case{-1, 10, 1, Purchase::NoSuchItem}}) {
        // The whole store is compared, so a refusal that wrote a level or a key for weapon -1
        // would show up.
        const auto before = store.entries();
        EXPECT_EQ(buyWeapon(store, 0, c.w, Weapon{.levelUnlock = c.levelUnlock, .price = c.price}), c.why)
            << "weapon " << c.w;
        EXPECT_EQ(store.entries(), before) << "weapon " << c.w;
    }
    EXPECT_EQ(weaponLevel(store, 0, 1), 3) << "buying again never throws away crafted levels";
}

using EquipWeapon = test::ProfileTest;

TEST_F(EquipWeapon, OnlyAnOwnedWeaponOtherThanTheWornOne) {
    // A fresh profile already wears weapon 0, so asking for it again is told apart from a change.
    EXPECT_EQ(equipWeapon(store, 0, 0), Equip::AlreadyEquipped);
    EXPECT_EQ(equipWeapon(store, 0, 3), Equip::NotOwned);
    EXPECT_EQ(equippedWeapon(store, 0), 0);
    // A level of 1 in this key is what makes the weapon owned, without going through buyWeapon. It
    // belongs to hero 0, so hero 1 keeps weapon 0.
    store.setInt("char0unlockwp3", 1);
    EXPECT_EQ(equipWeapon(store, 0, 3), Equip::Done);
    EXPECT_EQ(equippedWeapon(store, 0), 3);
    EXPECT_EQ(equippedWeapon(store, 1), 0);
}

} // namespace
} // namespace gb::profile
