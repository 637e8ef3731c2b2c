#include "battle/skills/ManaPool.h"

#include "battle/hud/Hud.h"
#include "platform/core/Component.h"

#include <algorithm>

namespace gb {

void ManaPool::FillAmountMana(int mana) {
    n_.Mana -= mana;
    hud_.showMana(n_.Mana, n_.manaGoc);
    owner_.startRoutine(regenerate());
}

void ManaPool::HoiMana(int mana) {
    n_.Mana = std::min(n_.manaGoc, n_.Mana + mana);
    FillAmountMana(0);
}

Routine ManaPool::regenerate() {
    // The first point comes at once; the text keeps what the last spending showed.
    for (;;) {
        if (n_.Mana < n_.manaGoc) n_.Mana += 1;
        hud_.showManaBar(n_.Mana, n_.manaGoc);
        co_await wait(1);
        if (n_.Mana >= n_.manaGoc) co_return;
    }
}

} // namespace gb
