#include "battle/dialogs/BattleDialogs.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace gb {

void DialogFields::visitDialogs(Fields& f) {
    f("dialogWin", dialogWin);
}

void BattleDialogs::ShowDialogWin() {
    if (GameObject* d = w_.dialogWin.get()) d->setActive(true);
}

void BattleDialogs::ShowVideoRivival() {
    // No offer yet: the battle goes on around the fallen hero.
}

} // namespace gb
