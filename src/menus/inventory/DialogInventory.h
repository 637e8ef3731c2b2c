#pragma once
// The inventory: what the selected hero owns in a grid of sixteen cells shown
// as two pages of slots, and two views. The hero view shows the equipped
// weapon and equips a weapon from its cell; the crafting view also lists the
// diamonds, selects a weapon to upgrade with the four diamond materials of its
// next level, and combines them. Slots past the open ones are bought one at a
// time for 100 gold.

#include "menus/RegisteredScreen.h"
#include "platform/core/AssetRefs.h"

#include <vector>

namespace gb {

class ItemInventory;

class DialogInventory : public RegisteredScreen<DialogInventory> {
    GB_COMPONENT(DialogInventory)
public:
    ObjectRef panel, dialog;
    ObjectRef dialogUnlockSlot;
    ObjectRef btnYesUnLock;
    ObjectRef dialogEquip;
    ObjectRef btnEquip;
    ObjectRef imgNexttab;
    ObjectRef Craft;
    std::vector<ObjectRef> Character; // per hero: child 2 the equipped icon, child 3 its level frame
    ObjectRef iconCraft, iconHero, iconVongCraft, iconVongHero;
    SpriteRef imgCraftOn, imgCraftOff, imgHeroOn, imgHeroOff, imgVongOn, imgVOngOff;
    std::vector<ObjectRef> mangItemInvetory; // the sixteen cells
    ObjectRef mainWPUpgrade;
    std::vector<ObjectRef> materialUpgrade; // four material slots
    bool tab1 = true;
    int idNV = 0;
    ObjectRef txtName, iconWP, lvWP;
    std::vector<ObjectRef> chiSo; // equip dialog rows: attack, health, defence or mana
    SpriteRef iconDef, iconMana;
    ObjectRef dialogComplete;
    ObjectRef iconWPComplete, iconLevelComplete;
    int loai = 1;
    int slHienCo = 0;
    int idKCBiNgat = 0;
    int checkFullNLieu = 0;
    int idWPUpgrade = 0;

    DialogInventory();
    void fields(Fields& f) override;

    void LoadDetail();
    void Open();
    void CLose();
    void LoadViewWeapon();
    void LoadViewCraft();
    void Inventory(bool showAll);
    void Inventory2();
    void btnNextTab();
    void ShowEquip(int idwp);
    void Equip(int idwp);
    void SetWeaponUpgrade(int idWP);
    void Combine();
    void CloseComplete();
    void CloseEquip();
    void CloseUnlockSlot();

    // Offers the slot of this cell (the first locked one).
    void offerSlot(ItemInventory& cell);

private:
    ItemInventory* cell(int c) const;
    void openCell(ItemInventory& c);
    void lockCell(ItemInventory& c);
    void showDiamond(ItemInventory& c, int d, int count);
    void hideCraftSelection();
    void setTabs(bool craft);
};

} // namespace gb
