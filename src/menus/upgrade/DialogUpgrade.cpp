/*
 * Shows the four stat rows and buys upgrades for them; a row number is an index into
 * profile::kStats throughout. LoadDetail reads the selected hero into idNV and fills every row,
 * and btnUpgrade spends on that same idNV, so LoadDetail has to run again when the selected hero
 * changes. Open and CLose work on the dialog alone and refresh nothing.
 */
#include "menus/upgrade/DialogUpgrade.h"

#include "data/profile/Profile.h"
#include "menus/MenuWidgets.h"
#include "menus/home/ControlHome.h"
#include "menus/home/DialogConvention.h"
#include "platform/core/Fields.h"
#include "platform/prefs/PrefStore.h"

#include <string>

namespace gb {
DialogUpgrade::DialogUpgrade() {
    onMessage("Open", [this] { Open(); });
    onMessage("CLose", [this] { CLose(); });
    onMessage("btnUpgrade", [this](const MessageArg& a) { btnUpgrade(argInt(a)); });
}

void DialogUpgrade::fields(Fields& f) {
    f("panel", panel)("dialog", dialog)("txtLevel", txtLevel)("txtCurrent", txtCurrent)(
        "txtNextLv", txtNextLv)("txtCoin", txtCoin);
    f.shown("idNV", idNV);
}

// row must be 0 to 3, as it indexes kStats unchecked; the loop in LoadDetail and the test in
// btnUpgrade see to that.
void DialogUpgrade::fillRow(int row) {
    const PrefStore& store = PrefStore::current();
    const profile::Stat s = profile::kStats[row];
    const int level = profile::statLevel(store, idNV, s);
    menu::setText(menu::at(txtLevel, row), level);
    menu::setText(menu::at(txtCurrent, row), profile::stat(store, idNV, s));
    menu::setText(menu::at(txtNextLv, row), "+ " + std::to_string(profile::statGainPerUpgrade(s)));
    menu::setText(menu::at(txtCoin, row), profile::statUpgradeCost(store, idNV, s));
}

void DialogUpgrade::LoadDetail() {
    idNV = profile::selectedHero(PrefStore::current());
    for (int row = 0; row < 4; ++row)
        fillRow(row);
}

void DialogUpgrade::Open() {
    menu::openDialog(panel, dialog);
}

void DialogUpgrade::CLose() {
    menu::closeDialog(panel, dialog);
}

void DialogUpgrade::btnUpgrade(int id) {
    menu::clickSound();
    if (id < 0 || id > 3) return;
    switch (profile::upgradeStat(PrefStore::current(), idNV, profile::kStats[id])) {
    case profile::Purchase::NeedLevel:
        // The defence row's Vietnamese notice has no exclamation mark.
        menu::notice("Need more level!", id == 1 ? "Cần đạt cấp cao hơn" : "Cần đạt cấp cao hơn!");
        return;
    case profile::Purchase::NotEnoughGold:
        menu::notice("Not enough Gold!", "Không đủ vàng");
        return;
    case profile::Purchase::Done:
        break;
    default:
        return;
    }
    // Reached after a completed purchase alone. The level, value and price of this row have
    // changed, and the home screen, if there is one, needs its gold and stats redrawn.
    fillRow(id);
    if (ControlHome* home = ControlHome::instance) {
        home->CapNhatVang();
        home->LoadStat();
    }
}

} // namespace gb
