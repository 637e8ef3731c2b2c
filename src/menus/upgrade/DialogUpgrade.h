#pragma once
// The stat upgrade: gold raises the selected hero's attack, defence, health and
// mana one step at a time, each stat's upgrade level never past the hero's
// level, each step ten gold per current upgrade level. Rows 0 to 3 are attack,
// defence, health and mana.

#include "menus/RegisteredScreen.h"

#include <vector>

namespace gb {

class DialogUpgrade : public RegisteredScreen<DialogUpgrade> {
    GB_COMPONENT(DialogUpgrade)
public:
    ObjectRef panel, dialog;
    std::vector<ObjectRef> txtLevel, txtCurrent, txtNextLv, txtCoin; // four rows each
    int idNV = 0;

    DialogUpgrade();
    void fields(Fields& f) override;

    void LoadDetail();
    void Open();
    void CLose();
    void btnUpgrade(int id);

private:
    void fillRow(int row);
};

} // namespace gb
