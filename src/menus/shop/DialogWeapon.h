#pragma once
// The weapon shop: every weapon of the selected hero in table order, each
// cell with its icon, name, first-level bonuses, price and, while the hero's
// level is too low, a lock with the level needed. Gold buys a weapon; an
// owned weapon can be equipped.
//
// A cell, by position: 0 the body (0.0 icon, 0.1 name, 0.2 attack badge,
// 0.3 health badge, 0.4 defence or mana badge, each badge's first child its
// label; 0.5 buy button with its price label; 0.6 equip button; 0.7 the
// equipped marker), 1 the lock overlay (1.1 its label).

#include "menus/RegisteredScreen.h"
#include "platform/core/AssetRefs.h"

namespace gb {

class DialogWeapon : public RegisteredScreen<DialogWeapon> {
    GB_COMPONENT(DialogWeapon)
public:
    ObjectRef panel, dialog;
    ObjectRef content; // the cells, child w showing weapon w
    ObjectRef item;    // the pattern cell, a template's instance; removed once the list is built
    SpriteRef iconDef, iconMana;
    int idNV = 0;
    float cellSpacing = 260; // canvas pixels from one cell to the next

    DialogWeapon();
    void fields(Fields& f) override;

    void InstanWeapon();
    void Open();
    void CLose();
    void Buy(int idWP);
    void Equip(int idwp);
    void btnNextandPre(int i);

private:
    void showOwned(GameObject& cell, bool equipped);
};

} // namespace gb
