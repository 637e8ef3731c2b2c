// Diamonds, inventory slots and crafting weapon upgrades from diamonds.

#include "data/profile/Profile.h"

#include <algorithm>
#include <array>

namespace gb::profile {

int diamondCount(const PrefStore& store, int h, int d) {
    return readInt(store, Key::sldiamond, h, d);
}

void addDiamond(PrefStore& store, int h, int d) {
    writeInt(store, Key::sldiamond, h, d, static_cast<long long>(diamondCount(store, h, d)) + 1);
}

int inventorySlots(const PrefStore& store, int h) {
    return readInt(store, Key::inventory, h);
}

Purchase unlockSlot(PrefStore& store, int h) {
    const int slots = inventorySlots(store, h);
    // Tested before the gold, so a player with all slots open is told that and not that gold is
    // short.
    if (slots >= kMaxInventorySlots) return Purchase::AtMaximum;
    if (coin(store) < kSlotPrice) return Purchase::NotEnoughGold;
    PrefStore::Batch batch = store.batch();
    addCoin(store, -kSlotPrice);
    writeInt(store, Key::inventory, h, 0, slots + 1);
    return Purchase::Done;
}

void setSlotsInUse(PrefStore& store, int h, int slots) {
    writeInt(store, Key::currentinventory, h, 0, slots);
}

// The result points into the table passed in, so it may be used only while that table lives and
// its recipe list is unchanged.
const content::CraftDiamond* recipeFor(const content::DataDiamond& diamonds, int k) {
    if (k < 0 || k >= static_cast<int>(diamonds.UpgradeWeapon.size())) return nullptr;
    return &diamonds.UpgradeWeapon[static_cast<std::size_t>(k)];
}

Purchase craft(PrefStore& store, int h, int w, const content::DataDiamond& diamonds) {
    if (!ownsWeapon(store, h, w)) return Purchase::NotOwned;
    const int k = weaponLevel(store, h, w);
    // At the top level no recipe is looked up, even if the table has one: writeInt would hold the
    // level at the limit while the diamonds were still taken.
    const content::CraftDiamond* recipe = k < kWeaponLevelLimit ? recipeFor(diamonds, k) : nullptr;
    if (!recipe) return Purchase::AtMaximum;

    // What the recipe takes of each kind: a kind named twice is needed twice over.
    struct Need {
        int kind;
        long long count;
    };
    std::array<Need, 4> needs{};
    std::size_t kinds = 0;
    // The smallest of the three bounds keeps the loop inside both recipe lists and the four slots
    // of needs.
    const std::size_t materials =
        std::min({std::size_t{4}, recipe->idNguyenLieu.size(), recipe->slNguyenLieu.size()});
    for (std::size_t m = 0; m < materials; ++m) {
        const int d = recipe->idNguyenLieu[m];
        auto* same = std::find_if(needs.begin(), needs.begin() + static_cast<std::ptrdiff_t>(kinds),
                                  [d](const Need& n) { return n.kind == d; });
        // For a new kind, same already points at the first free slot, so filling that slot readies
        // it for the addition below. Materials 2, 5, 2, 1 with counts 3, 1, 4, 2 give 7 of kind 2,
        // 1 of kind 5 and 2 of kind 1.
        if (same == needs.begin() + static_cast<std::ptrdiff_t>(kinds)) needs[kinds++] = {d, 0};
        same->count += recipe->slNguyenLieu[m];
    }
    // Counted now, not when the recipe was shown: the counts may have changed since.
    for (std::size_t i = 0; i < kinds; ++i)
        if (diamondCount(store, h, needs[i].kind) < needs[i].count) return Purchase::NotEnoughMaterial;

    PrefStore::Batch batch = store.batch();
    writeInt(store, Key::unlockwp, h, w, k + 1);
    for (std::size_t i = 0; i < kinds; ++i) {
        // The check above keeps this from going below zero, and merging the kinds means each count
        // is written once.
        writeInt(store, Key::sldiamond, h, needs[i].kind,
                 diamondCount(store, h, needs[i].kind) - needs[i].count);
    }
    return Purchase::Done;
}

} // namespace gb::profile
