// Owning, buying and equipping weapons.

#include "data/profile/Profile.h"

namespace gb::profile {

int equippedWeapon(const PrefStore& store, int h) {
    return readInt(store, Key::equipwphero, h);
}

// Ownership is tested first because a missing key reads 0: weapon 0 could otherwise pass for
// equipped without being owned.
Equip equipWeapon(PrefStore& store, int h, int w) {
    if (!ownsWeapon(store, h, w)) return Equip::NotOwned;
    if (w == equippedWeapon(store, h)) return Equip::AlreadyEquipped;
    writeInt(store, Key::equipwphero, h, 0, w);
    return Equip::Done;
}

// The key's existence is the ownership and its value is the weapon's level. The range test comes
// first, so no key is built from a bad index.
bool ownsWeapon(const PrefStore& store, int h, int w) {
    return w >= 0 && w <= kWeaponIndexLimit && exists(store, Key::unlockwp, h, w);
}

int weaponLevel(const PrefStore& store, int h, int w) {
    return ownsWeapon(store, h, w) ? readInt(store, Key::unlockwp, h, w) : 0;
}

Purchase buyWeapon(PrefStore& store, int h, int w, const content::DetailWeapon& weapon) {
    if (w < 0 || w > kWeaponIndexLimit) return Purchase::NoSuchItem;
    // Buying again would throw away the levels crafted into it.
    if (ownsWeapon(store, h, w)) return Purchase::AlreadyOwned;
    if (heroLevel(store, h) < weapon.levelUnlock) return Purchase::NeedLevel;
    // Gold equal to the price is enough: 500 gold buys a weapon at 500 and leaves 0.
    if (coin(store) < weapon.price) return Purchase::NotEnoughGold;
    PrefStore::Batch batch = store.batch();
    writeInt(store, Key::unlockwp, h, w, 1);
    addCoin(store, -weapon.price);
    return Purchase::Done;
}

} // namespace gb::profile
