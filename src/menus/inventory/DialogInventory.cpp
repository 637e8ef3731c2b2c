/*
 * Fills a sixteen-cell grid with the selected hero's weapons and diamonds and runs the equip,
 * crafting and unlock popups opened from it. LoadViewWeapon and LoadViewCraft set loai and call
 * Inventory, which paints page one and copies loai into the weapon cells; a click on such a cell
 * then comes back as ShowEquip or SetWeaponUpgrade. Inventory leaves slHienCo and idKCBiNgat
 * behind for Inventory2, which continues on page two, so page one has to be listed first. Lasting
 * changes go to PrefStore, and the views are painted from it again.
 */
#include "menus/inventory/DialogInventory.h"

#include "data/profile/Profile.h"
#include "menus/MenuWidgets.h"
#include "menus/Tables.h"
#include "menus/home/ControlHome.h"
#include "menus/home/DialogConvention.h"
#include "menus/inventory/ItemInventory.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <string>

namespace gb {
namespace {

constexpr int kCells = 16;
constexpr Color32 kOpaque{255, 255, 255, 255};
// Alpha 100 of 255, roughly 39 percent, for a material the hero has too little of.
constexpr Color32 kFaded{255, 255, 255, 100};

// The body parts by index: 0 is the icon, 1 the level frame, 2 the diamond count and 3 the mark of
// the equipped weapon. A missing part is skipped.
void setPart(ItemInventory& c, std::size_t i, bool on) {
    if (GameObject* p = c.bodyPart(i)) p->setActive(on);
}

Image* partImage(ItemInventory& c, std::size_t i) {
    GameObject* p = c.bodyPart(i);
    return p ? p->getComponent<Image>() : nullptr;
}

void setPartText(ItemInventory& c, std::size_t i, const std::string& text) {
    menu::setText(ObjectRef(c.bodyPart(i)), text);
}

// A button whose action list is this one callback only.
void rebind(const ObjectRef& button, std::function<void()> f) {
    if (Button* b = menu::buttonOf(button)) {
        // Both the action list and the callbacks have to be emptied, because the same button is
        // bound again each time its popup opens. Otherwise, after looking at weapon 2 and then
        // weapon 5, one press would equip both in turn.
        b->onClickActions.clear();
        b->clearCallbacks();
        b->onClick(std::move(f));
    }
}

} // namespace

DialogInventory::DialogInventory() {
    onMessage("Open", [this] { Open(); });
    onMessage("CLose", [this] { CLose(); });
    onMessage("LoadViewWeapon", [this] { LoadViewWeapon(); });
    onMessage("LoadViewCraft", [this] { LoadViewCraft(); });
    onMessage("btnNextTab", [this] { btnNextTab(); });
    onMessage("Combine", [this] { Combine(); });
    onMessage("CloseComplete", [this] { CloseComplete(); });
    onMessage("CloseEquip", [this] { CloseEquip(); });
    onMessage("CloseUnlockSlot", [this] { CloseUnlockSlot(); });
}

void DialogInventory::fields(Fields& f) {
    f("panel", panel)("dialog", dialog)("dialogUnlockSlot", dialogUnlockSlot)("btnYesUnLock", btnYesUnLock)(
        "dialogEquip", dialogEquip)("btnEquip", btnEquip)("imgNexttab",
                                                          imgNexttab)("Craft", Craft)("Character", Character);
    f("iconCraft", iconCraft)("iconHero", iconHero)("iconVongCraft", iconVongCraft)("iconVongHero",
                                                                                    iconVongHero);
    f("imgCraftOn", imgCraftOn)("imgCraftOff", imgCraftOff)("imgHeroOn", imgHeroOn)("imgHeroOff", imgHeroOff)(
        "imgVongOn", imgVongOn)("imgVOngOff", imgVOngOff);
    f("mangItemInvetory", mangItemInvetory)("mainWPUpgrade", mainWPUpgrade)("materialUpgrade",
                                                                            materialUpgrade);
    f("txtName", txtName)("iconWP", iconWP)("lvWP", lvWP)("chiSo", chiSo)("iconDef", iconDef)("iconMana",
                                                                                              iconMana);
    f("dialogComplete", dialogComplete)("iconWPComplete", iconWPComplete)("iconLevelComplete",
                                                                          iconLevelComplete);
    f.shown("tab1", tab1).shown("idNV", idNV).shown("loai", loai).shown("slHienCo", slHienCo);
    f.shown("idKCBiNgat", idKCBiNgat)
        .shown("checkFullNLieu", checkFullNLieu)
        .shown("idWPUpgrade", idWPUpgrade);
}

// Returns null for an index off the grid, an unset ref or an object without ItemInventory, so
// callers test the result before they use it.
ItemInventory* DialogInventory::cell(int c) const {
    if (c < 0 || c >= static_cast<int>(mangItemInvetory.size())) return nullptr;
    GameObject* o = mangItemInvetory[static_cast<std::size_t>(c)].get();
    return o ? o->getComponent<ItemInventory>() : nullptr;
}

// All four parts are cleared first, so nothing from the page shown before remains. The id keeps
// its old value, but OnClick reads it only when loai is weap.
void DialogInventory::openCell(ItemInventory& c) {
    for (std::size_t i = 0; i < 4; ++i)
        setPart(c, i, false);
    if (GameObject* lock = c.lockOverlay()) lock->setActive(false);
    c.unlock = true;
    c.loai = ItemInventory::Loai::none;
}

// Leaves loai and id as they are: OnClick looks at unlock first and does not reach them for a
// locked cell.
void DialogInventory::lockCell(ItemInventory& c) {
    for (std::size_t i = 0; i < 4; ++i)
        setPart(c, i, false);
    if (GameObject* lock = c.lockOverlay()) lock->setActive(true);
    c.unlock = false;
}

// Switches on the icon and the count but does not touch the frame or the equipped mark, so the
// cell must have been cleared by openCell or lockCell beforehand.
void DialogInventory::showDiamond(ItemInventory& c, int d, int count) {
    setPart(c, 0, true);
    if (Image* icon = partImage(c, 0)) {
        const content::Diamond* diamond = menu::diamondOf(d);
        icon->setSprite(diamond ? diamond->icon : std::string());
        icon->setNativeSize();
    }
    setPart(c, 2, true);
    setPartText(c, 2, "x" + std::to_string(count));
    c.loai = ItemInventory::Loai::diamond;
    c.id = d;
}

void DialogInventory::LoadDetail() {
    // The other methods work with this idNV and do not look up the selected hero again, so this
    // has to run after the hero changes.
    idNV = profile::selectedHero(PrefStore::current());
    LoadViewWeapon();
}

void DialogInventory::Open() {
    // Passed as beforeCorners, so the listing is rebuilt after the chain starts to rise and before
    // the corner buttons hide. The dialog therefore opens on the hero view, page one, whatever was
    // shown last.
    menu::openDialog(panel, dialog, [this] { LoadViewWeapon(); });
}

void DialogInventory::CLose() {
    menu::closeDialog(panel, dialog);
    hideCraftSelection();
}

// Only hides the widgets. idWPUpgrade and checkFullNLieu keep their values, and CloseComplete
// relies on the first to select the weapon again.
void DialogInventory::hideCraftSelection() {
    menu::setActive(mainWPUpgrade, false);
    for (const ObjectRef& m : materialUpgrade)
        menu::setActive(m, false);
}

// The two tabs are always set as opposites: with craft true the crafting icon and ring get their
// "on" sprites and the hero's get the "off" ones.
void DialogInventory::setTabs(bool craft) {
    menu::setSprite(iconCraft, craft ? imgCraftOn : imgCraftOff);
    menu::setSprite(iconHero, craft ? imgHeroOff : imgHeroOn);
    menu::setSprite(iconVongCraft, craft ? imgVongOn : imgVOngOff);
    menu::setSprite(iconVongHero, craft ? imgVOngOff : imgVongOn);
}

void DialogInventory::LoadViewWeapon() {
    const PrefStore& store = PrefStore::current();
    // Must be set before Inventory runs, which copies it into each weapon cell: 1 sends a click to
    // ShowEquip, 2 to SetWeaponUpgrade.
    loai = 1;
    const int e = profile::equippedWeapon(store, idNV);
    // An idNV outside Character gives an empty ref instead of reading past the end of the list.
    const ObjectRef hero = idNV >= 0 && idNV < static_cast<int>(Character.size())
                               ? Character[static_cast<std::size_t>(idNV)]
                               : ObjectRef();
    if (const content::DetailWeapon* w = menu::weaponOf(idNV, e))
        menu::setSprite(menu::childOf(hero, 2), SpriteRef{w->icon});
    menu::setSprite(menu::childOf(hero, 3),
                    SpriteRef{menu::levelFrame(profile::weaponLevel(store, idNV, e))});
    setTabs(false);
    menu::setActive(hero, true);
    menu::setActive(Craft, false);
    Inventory(false);
    // Scale x of 1 is the arrow on page one; btnNextTab mirrors it with -1 for page two.
    if (GameObject* arrow = imgNexttab.get()) arrow->setLocalScale({1, 1, 1});
    tab1 = true;
    hideCraftSelection();
}

void DialogInventory::LoadViewCraft() {
    loai = 2;
    setTabs(true);
    // The hero's panel and the Craft panel take turns: each view hides the other's.
    if (idNV >= 0 && idNV < static_cast<int>(Character.size()))
        menu::setActive(Character[static_cast<std::size_t>(idNV)], false);
    menu::setActive(Craft, true);
    Inventory(true);
    if (GameObject* arrow = imgNexttab.get()) arrow->setLocalScale({1, 1, 1});
    tab1 = true;
    hideCraftSelection();
}

void DialogInventory::Inventory(bool showAll) {
    PrefStore& store = PrefStore::current();
    slHienCo = 0;
    // Page one shows at most 16 slots. With 12 open slots cells 0 to 11 are opened and the rest
    // keep their state; with 20 all sixteen are opened and the other four belong to page two.
    const int open = std::min(kCells, profile::inventorySlots(store, idNV));
    for (int c = 0; c < open; ++c)
        if (ItemInventory* it = cell(c)) openCell(*it);

    const int equipped = profile::equippedWeapon(store, idNV);
    const auto& weapons = menu::weaponsOf(idNV);
    // slHienCo serves as both the count and the next free cell, so owned weapons are packed
    // without gaps. Owning weapons 0, 2 and 5 fills cells 0, 1 and 2, and each cell's id holds the
    // weapon index, not the position.
    for (int w = 0; w < static_cast<int>(weapons.size()) && slHienCo < kCells; ++w) {
        if (!profile::ownsWeapon(store, idNV, w)) continue;
        ItemInventory* it = cell(slHienCo);
        if (!it) break;
        if (w == equipped) setPart(*it, 3, true);
        setPart(*it, 0, true);
        if (Image* icon = partImage(*it, 0)) icon->setSprite(weapons[static_cast<std::size_t>(w)].icon);
        setPart(*it, 1, true);
        if (Image* frame = partImage(*it, 1))
            frame->setSprite(menu::levelFrame(profile::weaponLevel(store, idNV, w)));
        setPart(*it, 2, false);
        it->loai = ItemInventory::Loai::weap;
        it->id = w;
        it->loaiChucNang = loai;
        ++slHienCo;
    }
    if (showAll) {
        const int kinds = static_cast<int>(menu::diamondTable().slDiamond.size());
        for (int d = 0; d < kinds; ++d) {
            // Kinds the hero has none of take no cell on page one.
            const int n = profile::diamondCount(store, idNV, d);
            if (n < 1) continue;
            if (slHienCo >= kCells) { // the weapons filled the page
                idKCBiNgat = d;
                break;
            }
            if (ItemInventory* it = cell(slHienCo)) showDiamond(*it, d, n);
            ++slHienCo;
            // The page is full, so idKCBiNgat records the next kind for Inventory2 to start from.
            // With 14 weapons and kinds 0, 1 and 3 owned, kinds 0 and 1 take cells 14 and 15 and
            // idKCBiNgat becomes 2.
            if (slHienCo == kCells) {
                idKCBiNgat = d + 1;
                break;
            }
        }
    }
    // At 16 the listing may have stopped early, so the count is not saved here; Inventory2 adds
    // what is left and saves it.
    if (slHienCo <= 15) profile::setSlotsInUse(store, idNV, slHienCo);
}

void DialogInventory::Inventory2() {
    PrefStore& store = PrefStore::current();
    const int n = profile::inventorySlots(store, idNV);
    // Page two starts at slot 16, so its open cells run from 0 to n - 17. With 20 slots cells 0 to
    // 3 open and 4 to 15 are locked; with exactly 16 none opens and all are locked.
    for (int c = 0; c <= n - 17 && c < kCells; ++c)
        if (ItemInventory* it = cell(c)) openCell(*it);
    for (int c = std::max(0, n - 16); c < kCells; ++c)
        if (ItemInventory* it = cell(c)) lockCell(*it);
    // Nothing carries over unless page one was filled, and idKCBiNgat is only read in that case.
    if (slHienCo > 15) {
        const int kinds = static_cast<int>(menu::diamondTable().slDiamond.size());
        for (int d = idKCBiNgat; d < kinds; ++d) {
            const int count = profile::diamondCount(store, idNV, d);
            if (count < 1) continue;
            // A kind's cell is its index past the first one carried over; past the page it is not shown.
            if (ItemInventory* it = cell(d - idKCBiNgat)) showDiamond(*it, d, count);
            // Counted even when no cell was found, so the saved number covers kinds that are not
            // shown. Going back to page one restarts the count at 0, so flipping pages does not
            // add them twice.
            ++slHienCo;
        }
    }
    profile::setSlotsInUse(store, idNV, slHienCo);
}

void DialogInventory::btnNextTab() {
    menu::clickSound();
    GameObject* arrow = imgNexttab.get();
    if (tab1) {
        tab1 = false;
        // With 15 slots or fewer all open ones are on page one, so page two is locked throughout
        // and the saved count stays as it is.
        if (profile::inventorySlots(PrefStore::current(), idNV) > 15) {
            Inventory2();
        } else {
            for (int c = 0; c < kCells; ++c)
                if (ItemInventory* it = cell(c)) lockCell(*it);
        }
        if (arrow) arrow->setLocalScale({-1, 1, 1});
    } else {
        tab1 = true;
        // Lists page one again for the view in use, with diamonds only in the crafting view.
        Inventory(loai == 2);
        if (arrow) arrow->setLocalScale({1, 1, 1});
    }
}

void DialogInventory::offerSlot(ItemInventory& c) {
    menu::setActive(dialogUnlockSlot, true);
    // The popup may stay open for a while, so the callback keeps a ComponentRef and checks it when
    // pressed, not a plain reference to the cell.
    ComponentRef<ItemInventory> target = c.refAs(&c);
    rebind(btnYesUnLock, [target] {
        if (ItemInventory* t = target.get()) t->Unlock();
    });
}

void DialogInventory::ShowEquip(int idwp) {
    menu::clickSound();
    const content::DetailWeapon* w = menu::weaponOf(idNV, idwp);
    if (!w) return;
    const int k = profile::weaponLevel(PrefStore::current(), idNV, idwp);
    menu::setActive(dialogEquip, true);
    menu::setText(txtName, w->nameWP);
    menu::setSprite(iconWP, SpriteRef{w->icon});
    menu::setSprite(lvWP, SpriteRef{menu::levelFrame(k)});
    // A row missing from chiSo becomes an empty ref, not an out-of-range read.
    auto row = [this](std::size_t i) { return i < chiSo.size() ? chiSo[i] : ObjectRef(); };
    // Bonuses are stored from index 0 while levels count from 1, so a level 3 weapon reads entry
    // 2.
    menu::setText(menu::childOf(row(0), 0), "+" + std::to_string(menu::bonusAt(w->str, k - 1)));
    menu::setText(menu::childOf(row(1), 0), "+" + std::to_string(menu::bonusAt(w->hp, k - 1)));
    // The third row is shared by defence and mana. A defence bonus below 1 switches it to mana:
    // defence 0 and mana 30 shows "+30" beside iconMana.
    const bool mana = menu::bonusAt(w->def, k - 1) < 1;
    menu::setSprite(row(2), mana ? iconMana : iconDef);
    menu::setText(menu::childOf(row(2), 0),
                  "+" + std::to_string(mana ? menu::bonusAt(w->mana, k - 1) : menu::bonusAt(w->def, k - 1)));
    rebind(btnEquip, [this, idwp] { Equip(idwp); });
}

void DialogInventory::Equip(int idwp) {
    menu::clickSound();
    // The weapon already equipped may be equipped again: nothing visible changes.
    profile::equipWeapon(PrefStore::current(), idNV, idwp);
    // Comes after the store was changed, because CapNhatVuKhi reads the equipped weapon from
    // there. LoadViewWeapon then moves the equipped mark in the same way.
    if (ControlHome::instance) ControlHome::instance->CapNhatVuKhi();
    menu::setActive(dialogEquip, false);
    LoadViewWeapon();
}

void DialogInventory::SetWeaponUpgrade(int idWP) {
    menu::clickSound();
    const PrefStore& store = PrefStore::current();
    // Counts the materials the hero has enough of. It is reset before the early return below, so a
    // weapon without a next recipe leaves 0 and Combine refuses it.
    checkFullNLieu = 0;
    idWPUpgrade = idWP;
    const int k = profile::weaponLevel(store, idNV, idWP);
    menu::setActive(mainWPUpgrade, true);
    if (const content::DetailWeapon* w = menu::weaponOf(idNV, idWP))
        menu::setSprite(mainWPUpgrade, SpriteRef{w->icon});
    menu::setSprite(menu::childOf(mainWPUpgrade, 0), SpriteRef{menu::levelFrame(k)});
    // All slots are hidden first, so none of the previous weapon's materials stay visible when
    // this one has fewer or no recipe.
    for (const ObjectRef& m : materialUpgrade)
        menu::setActive(m, false);
    const content::CraftDiamond* recipe = profile::recipeFor(menu::diamondTable(), k);
    if (!recipe) return; // the weapon is at its highest level
    // Takes the shortest of the three lists, so the shared index m is valid in each of them.
    const std::size_t materials =
        std::min({materialUpgrade.size(), recipe->idNguyenLieu.size(), recipe->slNguyenLieu.size()});
    for (std::size_t m = 0; m < materials; ++m) {
        const int d = recipe->idNguyenLieu[m];
        const int need = recipe->slNguyenLieu[m];
        const int have = profile::diamondCount(store, idNV, d);
        const ObjectRef& slot = materialUpgrade[m];
        menu::setActive(slot, true);
        menu::setText(menu::childOf(slot, 0), std::to_string(have) + "/" + std::to_string(need));
        if (Image* img = menu::imageOf(slot)) {
            const content::Diamond* diamond = menu::diamondOf(d);
            img->setSprite(diamond ? diamond->icon : std::string());
            // Having 3 of 5 shows "3/5" faded and is not counted; 5 of 5 is opaque and adds one to
            // checkFullNLieu.
            img->setColor(have >= need ? kOpaque : kFaded);
        }
        if (have >= need) ++checkFullNLieu;
    }
}

// Needs checkFullNLieu to be exactly 4. Below that the condition is settled before craft is
// called, so nothing is spent.
void DialogInventory::Combine() {
    menu::clickSound();
    PrefStore& store = PrefStore::current();
    // Read before crafting raises the stored level, so that k + 1 further down is the new level's
    // frame.
    const int k = profile::weaponLevel(store, idNV, idWPUpgrade);
    // The materials are counted again now, not trusted from the selection: a
    // second combine without a fresh selection finds what the first one spent.
    if (checkFullNLieu != 4 ||
        profile::craft(store, idNV, idWPUpgrade, menu::diamondTable()) != profile::Purchase::Done) {
        menu::notice("Not enough Material!", "Không đủ kim cương");
        return;
    }
    menu::setActive(dialogComplete, true);
    if (const content::DetailWeapon* w = menu::weaponOf(idNV, idWPUpgrade))
        menu::setSprite(iconWPComplete, SpriteRef{w->icon});
    menu::setSprite(iconLevelComplete, SpriteRef{menu::levelFrame(k + 1)});
}

void DialogInventory::CloseComplete() {
    menu::clickSound();
    menu::setActive(dialogComplete, false);
    // Back to the listing, with the upgraded weapon selected again for its next level.
    LoadViewCraft();
    // Has to follow LoadViewCraft, which ends by hiding the selection. It also counts the
    // materials again after the spending, ready for another Combine.
    SetWeaponUpgrade(idWPUpgrade);
}

void DialogInventory::CloseEquip() {
    menu::clickSound();
    menu::setActive(dialogEquip, false);
}

void DialogInventory::CloseUnlockSlot() {
    menu::clickSound();
    menu::setActive(dialogUnlockSlot, false);
}

} // namespace gb
