#pragma once
// The stat upgrade: gold raises the selected hero's attack, defence, health and
// mana one step at a time, each stat's upgrade level never past the hero's
// level, each step ten gold per current upgrade level. Rows 0 to 3 are attack,
// defence, health and mana.

#include "platform/core/Component.h"

#include <vector>

namespace gb {

class DialogUpgrade : public Component {
    GB_COMPONENT(DialogUpgrade)
public:
    static DialogUpgrade* ins;

    ObjectRef panel, dialog;
    std::vector<ObjectRef> txtLevel, txtCurrent, txtNextLv, txtCoin; // four rows each
    int idNV = 0;

    DialogUpgrade();
    void fields(Fields& f) override;
    void awake() override;
    void onDestroy() override;

    void LoadDetail();
    void Open();
    void CLose();
    void btnUpgrade(int id);

private:
    void fillRow(int row);
};

} // namespace gb
