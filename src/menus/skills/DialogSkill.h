#pragma once
// The skill tree: the selected hero's fifteen skills in nine rows. One skill is
// bought per row (where a row offers several they are alternatives and the
// choice is final), then raised level by level up to 10. The panel shows the
// selected skill's description with its values at the row's level.

#include "menus/RegisteredScreen.h"

#include <vector>

namespace gb {

class DialogSkill : public RegisteredScreen<DialogSkill> {
    GB_COMPONENT(DialogSkill)
public:
    ObjectRef panel, dialog;
    ObjectRef ListSpartan, ListWarrior;
    ObjectRef txtMota;
    ObjectRef icon;
    ObjectRef txtLevelSkill;
    ObjectRef txtCoin;
    ObjectRef btnBuy;
    std::vector<ObjectRef> mangLevelSkill;                 // ten pips
    std::vector<ObjectRef> mangSkillChar0, mangSkillChar1; // skill buttons: child 0 icon, 1 selection frame
    std::vector<ObjectRef> mangTreeChar0, mangTreeChar1;   // connectors from the row above
    ObjectRef content0, content1;
    int idNV = 0;
    int idSkill = 0;
    int rowSkill = 0;

    DialogSkill();
    void fields(Fields& f) override;

    void LoadListSkill();
    void Open();
    void CLose();
    void btnSKill(int id);
    void RowSkill(int row);
    void BuyOrIncreaseSkill();
    void btnNextandPre0(int i);
    void btnNextandPre1(int i);
    void checkLevel();
    void loadDetail();

private:
    const std::vector<ObjectRef>& buttons() const { return idNV != 0 ? mangSkillChar1 : mangSkillChar0; }
    const std::vector<ObjectRef>& connectors() const { return idNV != 0 ? mangTreeChar1 : mangTreeChar0; }
    void scroll(const ObjectRef& content, int i);
};

} // namespace gb
