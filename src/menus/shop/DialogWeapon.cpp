/*
 * Builds the weapon list of the selected hero and handles buying and equipping from it.
 * InstanWeapon makes one cell per table entry in table order, so the same number serves as weapon
 * id and as the cell's place in the content. Buy and Equip depend on that, and on the idNV it
 * stores. Both change the saved profile first and then redraw the affected cells with showOwned
 * and refresh the home screen.
 */
#include "menus/shop/DialogWeapon.h"

#include "data/profile/Profile.h"
#include "menus/MenuWidgets.h"
#include "menus/Tables.h"
#include "menus/home/ControlHome.h"
#include "menus/home/DialogConvention.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectWidget.h"

#include <string>

namespace gb {
namespace {

// Finds child b of child a; if child a is missing it returns an empty reference.
ObjectRef part(GameObject& cell, std::size_t a, std::size_t b) {
    GameObject* p = cell.child(a);
    return p ? ObjectRef(p->child(b)) : ObjectRef();
}

int first(const std::vector<int>& v) {
    return menu::bonusAt(v, 0);
}

} // namespace

DialogWeapon::DialogWeapon() {
    onMessage("Open", [this] { Open(); });
    onMessage("CLose", [this] { CLose(); });
    onMessage("btnNextandPre", [this](const MessageArg& a) { btnNextandPre(argInt(a)); });
}

void DialogWeapon::fields(Fields& f) {
    f("panel", panel)("dialog", dialog)("content", content)("item", item)("iconDef", iconDef)(
        "iconMana", iconMana)("cellSpacing", cellSpacing);
    f.shown("idNV", idNV);
}

void DialogWeapon::InstanWeapon() {
    GameObject* list = content.get();
    GameObject* pattern = item.get();
    // The template reference is cleared at the end of a full run, so a later call stops here
    // instead of adding the cells twice.
    if (!list || !pattern) return;
    const PrefStore& store = PrefStore::current();
    idNV = profile::selectedHero(store);
    const int equipped = profile::equippedWeapon(store, idNV);
    const auto& list_ = menu::weaponsOf(idNV);
    for (std::size_t w = 0; w < list_.size(); ++w) {
        const content::DetailWeapon& W = list_[w];
        GameObject* cell = instantiate(TemplateRef{pattern->templateName()}, {}, list);
        if (!cell) return;
        cell->setName("Weapon" + std::to_string(w));
        // The half step centres each cell in its slot: a spacing of 300 puts cells at 150, 450 and
        // 750.
        if (auto* rw = cell->getComponent<RectWidget>())
            rw->setAnchoredPosition({cellSpacing * (static_cast<float>(w) + 0.5f), rw->anchoredPosition().y});
        menu::setSprite(part(*cell, 0, 0), SpriteRef{W.icon});
        menu::setText(part(*cell, 0, 1), W.nameWP);
        menu::setText(menu::childOf(part(*cell, 0, 2), 0), "+" + std::to_string(first(W.str)));
        menu::setText(menu::childOf(part(*cell, 0, 3), 0), "+" + std::to_string(first(W.hp)));
        // One stat place serves two bonuses: defence if its first value is not zero, otherwise
        // mana, with the matching icon.
        const bool defence = first(W.def) != 0;
        menu::setSprite(part(*cell, 0, 4), defence ? iconDef : iconMana);
        menu::setText(menu::childOf(part(*cell, 0, 4), 0),
                      "+" + std::to_string(defence ? first(W.def) : first(W.mana)));
        menu::setText(menu::childOf(part(*cell, 0, 5), 0), W.price);

        // Reaching the unlock level exactly is enough; the lock depends on the hero's level, not
        // on ownership.
        const bool open = profile::heroLevel(store, idNV) >= W.levelUnlock;
        ObjectRef lock(cell->child(1));
        menu::setActive(lock, !open);
        if (!open) {
            menu::setText(menu::childOf(lock, 1),
                          menu::pick("Unlock at Lv " + std::to_string(W.levelUnlock),
                                     "Mở khóa ở cấp độ " + std::to_string(W.levelUnlock)));
            // Under the lock nothing is pressed, by touch or by keys.
            for (std::size_t b = 5; b <= 7; ++b)
                menu::setInteractable(part(*cell, 0, b), false);
        }
        // Each callback captures its own copy of the index, since the loop variable is gone by the
        // time a button is pressed.
        const int weapon = static_cast<int>(w);
        if (Button* buy = menu::buttonOf(part(*cell, 0, 5))) buy->onClick([this, weapon] { Buy(weapon); });
        // Part 6 is shown on owned weapons not in use and part 7 on the equipped one. Both call
        // Equip, which answers a press on part 7 with the "Equipped" notice.
        for (std::size_t b : {std::size_t{6}, std::size_t{7}})
            if (Button* e = menu::buttonOf(part(*cell, 0, b))) e->onClick([this, weapon] { Equip(weapon); });
        if (profile::ownsWeapon(store, idNV, weapon)) showOwned(*cell, weapon == equipped);
    }
    if (auto* rw = list->getComponent<RectWidget>())
        rw->setSize({cellSpacing * static_cast<float>(list_.size()), rw->size().y});
    world().destroy(pattern);
    item = {};
}

void DialogWeapon::showOwned(GameObject& cell, bool equipped) {
    // An owned weapon loses its price button and shows exactly one of parts 6 and 7.
    menu::setActive(part(cell, 0, 5), false);
    menu::setActive(part(cell, 0, 6), !equipped);
    menu::setActive(part(cell, 0, 7), equipped);
}

void DialogWeapon::Open() {
    menu::openDialog(panel, dialog);
}

void DialogWeapon::CLose() {
    menu::closeDialog(panel, dialog);
}

void DialogWeapon::Buy(int idWP) {
    menu::clickSound();
    PrefStore& store = PrefStore::current();
    const content::DetailWeapon* weapon = menu::weaponOf(idNV, idWP);
    if (!weapon) return;
    const content::DetailWeapon& W = *weapon;
    // Checked here so that the player gets a notice; a price equal to the gold held passes.
    if (profile::coin(store) < W.price) {
        menu::notice("Not enough gold!", "Không đủ vàng!");
        return;
    }
    // The cell and the gold display change only after the purchase is reported done.
    if (profile::buyWeapon(store, idNV, idWP, W) != profile::Purchase::Done) return;
    // Buying does not equip, so the cell gets the equip button, not the equipped mark.
    if (GameObject* list_ = content.get())
        if (GameObject* cell = list_->child(static_cast<std::size_t>(idWP))) showOwned(*cell, false);
    if (ControlHome::instance) ControlHome::instance->CapNhatVang();
}

void DialogWeapon::Equip(int idwp) {
    menu::clickSound();
    PrefStore& store = PrefStore::current();
    if (idwp == profile::equippedWeapon(store, idNV)) {
        menu::notice("Equipped", "Đã trang bị");
        return;
    }
    // On any other result the cells and the home screen stay as they were.
    if (profile::equipWeapon(store, idNV, idwp) != profile::Equip::Done) return;
    if (ControlHome::instance) ControlHome::instance->CapNhatVuKhi();
    if (GameObject* list = content.get()) {
        for (std::size_t i = 0; i < list->childCount(); ++i) {
            // All owned cells are redrawn, because the weapon equipped before must also get its
            // equip button back. Cells not owned are skipped and keep their price.
            if (profile::ownsWeapon(store, idNV, static_cast<int>(i)))
                showOwned(*list->child(i), static_cast<int>(i) == idwp);
        }
    }
}

void DialogWeapon::btnNextandPre(int i) {
    if (GameObject* c = content.get()) {
        Vec3 p = c->localPosition();
        // Zero moves the list right by 0.2 units and any other value moves it left by the same
        // amount.
        p.x += (i != 0 ? -20.f : 20.f) / 100.f; // 20 canvas pixels
        c->setLocalPosition(p);
    }
}

} // namespace gb
