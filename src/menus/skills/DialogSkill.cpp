/*
 * Drives the skill screen from three selection fields, idNV, idSkill and rowSkill, and reads
 * levels and choices afresh from the preference store at each step. LoadListSkill sets the hero
 * and lights what is bought; Open does not, so the hero shown is the one LoadListSkill last
 * picked. btnSKill selects a skill, then RowSkill draws the price, pips and button for its row and
 * ends in loadDetail for the text. BuyOrIncreaseSkill acts on that selection and runs RowSkill
 * again to show the result.
 */
#include "menus/skills/DialogSkill.h"

#include "data/profile/Profile.h"
#include "menus/MenuWidgets.h"
#include "menus/Tables.h"
#include "menus/home/ControlHome.h"
#include "menus/home/DialogConvention.h"
#include "menus/skills/SkillText.h"
#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/Image.h"
#include "services/LanguageController.h"

#include <string>

namespace gb {
DialogSkill::DialogSkill() {
    onMessage("Open", [this] { Open(); });
    onMessage("CLose", [this] { CLose(); });
    onMessage("btnSKill", [this](const MessageArg& a) { btnSKill(argInt(a)); });
    onMessage("RowSkill", [this](const MessageArg& a) { RowSkill(argInt(a)); });
    onMessage("BuyOrIncreaseSkill", [this] { BuyOrIncreaseSkill(); });
    onMessage("btnNextandPre0", [this](const MessageArg& a) { btnNextandPre0(argInt(a)); });
    onMessage("btnNextandPre1", [this](const MessageArg& a) { btnNextandPre1(argInt(a)); });
}

void DialogSkill::fields(Fields& f) {
    f("panel", panel)("dialog", dialog)("ListSpartan", ListSpartan)("ListWarrior", ListWarrior)(
        "txtMota", txtMota)("icon", icon)("txtLevelSkill", txtLevelSkill)("txtCoin", txtCoin)("btnBuy",
                                                                                              btnBuy);
    f("mangLevelSkill", mangLevelSkill)("mangSkillChar0", mangSkillChar0)("mangSkillChar1", mangSkillChar1)(
        "mangTreeChar0", mangTreeChar0)("mangTreeChar1", mangTreeChar1)("content0", content0)("content1",
                                                                                              content1);
    f.shown("idNV", idNV).shown("idSkill", idSkill).shown("rowSkill", rowSkill);
}

void DialogSkill::LoadListSkill() {
    idNV = profile::selectedHero(PrefStore::current());
    menu::setActive(idNV != 0 ? ListWarrior : ListSpartan, true);
    checkLevel();
}

// Only lights things up: a bought row's chosen icon goes full white and its connector appears.
// Nothing is dimmed, so running it again after a purchase adds the new row and leaves the rest.
void DialogSkill::checkLevel() {
    const PrefStore& store = PrefStore::current();
    for (int r = 0; r < content::kSkillRowCount; ++r) {
        if (!profile::rowBought(store, idNV, r)) continue;
        int chosen = -1;
        for (int s : content::skillsInRow(r))
            if (profile::passiveChosen(store, idNV, s)) chosen = s;
        if (chosen < 0) continue;
        if (Image* i = menu::imageOf(menu::childOf(menu::at(buttons(), chosen), 0)))
            i->setColor({255, 255, 255, 255});
        // Row 0 has no row above it, so no connector to show.
        if (r >= 1) menu::setActive(menu::at(connectors(), chosen), true);
    }
}

void DialogSkill::Open() {
    // btnSKill has to come first, since RowSkill takes the price, the unlock level and the button
    // state from idSkill.
    menu::openDialog(panel, dialog, [this] {
        btnSKill(0);
        RowSkill(0);
    });
}

void DialogSkill::CLose() {
    menu::closeDialog(panel, dialog);
}

void DialogSkill::btnSKill(int id) {
    menu::clickSound();
    idSkill = id;
    if (const content::AmountSkill* a = menu::skillOf(idNV, id)) menu::setSprite(icon, SpriteRef{a->icon});
    const auto& list = buttons();
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        menu::setActive(menu::childOf(list[static_cast<std::size_t>(i)], 1), i == id);
}

void DialogSkill::RowSkill(int row) {
    const PrefStore& store = PrefStore::current();
    const content::AmountSkill* a = menu::skillOf(idNV, idSkill);
    for (const ObjectRef& pip : mangLevelSkill)
        menu::setActive(pip, false);
    const int L = profile::skillRowLevel(store, idNV, row);
    if (profile::rowBought(store, idNV, row)) {
        // In a bought row the alternatives that were passed over get a dead button; only the
        // chosen skill can be raised.
        menu::setInteractable(btnBuy, profile::passiveChosen(store, idNV, idSkill));
        // Stops at the shorter of level and pip list: level 3 lights pips 0 to 2.
        for (int i = 0; i < L && i < static_cast<int>(mangLevelSkill.size()); ++i)
            menu::setActive(mangLevelSkill[static_cast<std::size_t>(i)], true);
        menu::setActive(txtLevelSkill, true);
        menu::setText(txtLevelSkill, menu::pick("Lv. " + std::to_string(L), "Cấp. " + std::to_string(L)));
        // The price shown grows with the level: coinIncrease 100 at level 3 gives 300.
        menu::setText(txtCoin, a ? a->coinIncrease * L : 0);
    } else {
        menu::setText(txtCoin, a ? a->coinUnlock : 0);
        const int unlock = a ? a->levelUnlock : 0;
        // Reaching the unlock level is enough: with unlock 5, a hero at 4 is refused and one at 5
        // may buy.
        if (profile::heroLevel(store, idNV) < unlock) {
            menu::setInteractable(btnBuy, false);
            menu::setActive(txtLevelSkill, true);
            menu::setText(txtLevelSkill, menu::pick("Unlock at Lv. " + std::to_string(unlock),
                                                    "cấp mở khóa: " + std::to_string(unlock)));
        } else {
            menu::setInteractable(btnBuy, true);
            menu::setActive(txtLevelSkill, false);
        }
    }
    // Stored before loadDetail, which reads the level of rowSkill rather than taking the row as an
    // argument.
    rowSkill = row;
    loadDetail();
}

void DialogSkill::loadDetail() {
    const content::AmountSkill* a = menu::skillOf(idNV, idSkill);
    if (!a) return;
    const int L = profile::skillRowLevel(PrefStore::current(), idNV, rowSkill);
    menu::setText(txtMota, menu::describeSkill(*a, L, LanguageController::deviceIsVietnamese()));
}

void DialogSkill::BuyOrIncreaseSkill() {
    menu::clickSound();
    PrefStore& store = PrefStore::current();
    const content::AmountSkill* a = menu::skillOf(idNV, idSkill);
    if (!a) return;
    // Taken before the purchase, because afterwards the row counts as bought either way.
    const bool buying = !profile::rowBought(store, idNV, rowSkill);
    // The selected skill is always of the row shown: its button sets both.
    switch (profile::buySkillLevel(store, idNV, idSkill, *a)) {
    case profile::Purchase::NotEnoughGold:
        menu::notice("Not enough Gold!", "Không đủ vàng");
        return;
    case profile::Purchase::Done:
        if (buying) checkLevel();
        break;
    default:
        return; // level 10 reached, or a locked skill: nothing, and nothing shown
    }
    RowSkill(rowSkill);
    if (ControlHome* home = ControlHome::instance) home->CapNhatVang();
}

// Moves the list by 50 canvas pixels, turned into world units, over half a second: local y rises
// for i of 0 and falls for any other value. Nothing moves without a content object or a tween
// system in the world.
void DialogSkill::scroll(const ObjectRef& content, int i) {
    GameObject* c = content.get();
    if (!c || !TweenSystem::of(world())) return;
    const float step = 50 / CanvasSpace::kPixelsPerUnit;
    tween::moveLocalY(*c, c->localPosition().y + (i != 0 ? -step : step), 0.5f).ease(Ease::OutExpo);
}

void DialogSkill::btnNextandPre0(int i) {
    scroll(content0, i);
}

void DialogSkill::btnNextandPre1(int i) {
    scroll(content1, i);
}

} // namespace gb
