/*
 * One cell of the inventory grid: it routes clicks and buys its own slot. DialogInventory writes
 * unlock, loai, id and loaiChucNang while painting a page, and OnClick decides from them whether
 * to equip, select for upgrade, ignore the click or offer the slot. The purchase comes back to
 * Unlock through the dialog's confirm button.
 */
#include "menus/inventory/ItemInventory.h"

#include "data/profile/Profile.h"
#include "menus/MenuWidgets.h"
#include "menus/home/ControlHome.h"
#include "menus/inventory/DialogInventory.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefStore.h"

namespace gb {

ItemInventory::ItemInventory() {
    onMessage("OnClick", [this] { OnClick(); });
    onMessage("Unlock", [this] { Unlock(); });
}

void ItemInventory::fields(Fields& f) {
    f("id", id)("stt", stt)("loaiChucNang", loaiChucNang)("loai", loai)("unlock", unlock);
}

// Child 0 holds the four parts and child 1 is the lock, so the order of the children in the scene
// matters.
GameObject* ItemInventory::body() const {
    return gameObject().child(0);
}

GameObject* ItemInventory::bodyPart(std::size_t i) const {
    GameObject* b = body();
    return b ? b->child(i) : nullptr;
}

GameObject* ItemInventory::lockOverlay() const {
    return gameObject().child(1);
}

void ItemInventory::OnClick() {
    menu::clickSound();
    DialogInventory* inv = DialogInventory::ins;
    if (!inv) return;
    if (unlock) {
        if (loai != Loai::weap) return; // empty and diamond cells do nothing
        if (loaiChucNang == 2) {
            inv->SetWeaponUpgrade(id);
        } else {
            inv->ShowEquip(id);
        }
        return;
    }
    // Only the first locked slot can be bought.
    const int n = profile::inventorySlots(PrefStore::current(), inv->idNV);
    // Slots count from 0, so the number of open slots is also the index of the next one. With 12
    // open it is the cell with stt 12; with 20 it is stt 4 on page two, since 4 + 16 = 20.
    const bool first = n < 16 ? stt == n : stt + 16 == n;
    if (!first) {
        menu::notice("Slot is not unlock!", "Ô chưa mở");
        return;
    }
    inv->offerSlot(*this);
}

void ItemInventory::Unlock() {
    menu::clickSound();
    DialogInventory* inv = DialogInventory::ins;
    // Without the dialog the slot goes to the hero selected in the store.
    const int h = inv ? inv->idNV : profile::selectedHero(PrefStore::current());
    PrefStore& store = PrefStore::current();
    // Checked ahead of unlockSlot so that a shortage of gold gets its own notice; any other
    // refusal below returns silently and the cell stays locked.
    if (profile::coin(store) < profile::kSlotPrice) {
        menu::notice("Not enough Gold!", "Không đủ vàng");
        return;
    }
    if (profile::unlockSlot(store, h) != profile::Purchase::Done) return;
    // Only this cell is updated, to the same empty state openCell gives, so the page need not be
    // listed again.
    if (GameObject* lock = lockOverlay()) lock->setActive(false);
    unlock = true;
    loai = Loai::none;
    if (inv) menu::setActive(inv->dialogUnlockSlot, false);
    // The gold shown on the home screen follows every spending.
    if (ControlHome::instance) ControlHome::instance->CapNhatVang();
}

} // namespace gb
