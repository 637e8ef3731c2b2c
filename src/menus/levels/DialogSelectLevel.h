#pragma once
// Level select: the levels as buttons on five map pages (the pager of the
// screen's first child), each page with the selected hero's own background and
// map name. Clicking an open level opens the play dialog with the level's
// number, target, gold and experience preview and the diamonds it can drop;
// Play saves the level and loads the battle.

#include "menus/RegisteredScreen.h"
#include "platform/core/AssetRefs.h"

#include <string>
#include <vector>

namespace gb {

class DialogSelectLevel : public RegisteredScreen<DialogSelectLevel> {
    GB_COMPONENT(DialogSelectLevel)
public:
    ObjectRef dialog;
    int idNV = 0;
    std::vector<ObjectRef>
        mangBGMap; // pages: child 0 background (its child 0 the overlay), child 1 the name holder
    std::vector<SpriteRef> bgSpartan, bgWarrior;
    std::vector<std::string> nameSpartan, nameWarrior;
    SpriteRef bg2Spartan, bg2Warrior;
    ObjectRef dialogPlay;
    std::vector<ObjectRef> itemDrop;
    ObjectRef txtNameMap, txtLevel, txtslTarget, txtCoin, txtExp;
    ObjectRef Loading;
    int level = 0;

    DialogSelectLevel();
    void fields(Fields& f) override;
    void awake() override;
    void start() override;

    void Load();
    void Open();
    void CLose();
    void OpenDialogPlay(int lv);
    void CloseDialogPlay();
    void BtnPlay();
    void SetBG();
    void SetDescriablePlay();

private:
    Routine hideScreenSoon();
    void showNewestLevel(GameObject& screen);
    RoutineHandle hiding_;
    GameObject* screen() const;
};

// The experience shown for level index L: 5 N + 5 with N = L × 10 / 100 × 5 in
// single precision, halves to even.
int expPreview(int level);

} // namespace gb
