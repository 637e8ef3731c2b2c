#pragma once
// The hero's mana in battle: spent by the skills, refilled one point a
// second by regeneration routines (one more each time mana is spent, so
// several run at once after several skills), never above its maximum.

#include "battle/context/CombatNumbers.h"
#include "platform/core/Routine.h"

namespace gb {

class Component;
class Hud;

class ManaPool {
public:
    // `owner` runs the regeneration; `numbers` holds Mana and manaGoc.
    ManaPool(Component& owner, CombatNumbers& numbers, Hud& hud) : owner_(owner), n_(numbers), hud_(hud) {}

    // Spends `mana` (0 to only refresh), redraws the bar and text and
    // starts one more regeneration routine.
    void FillAmountMana(int mana);
    // A mana potion: `mana` more, never above the maximum, then a refresh
    // (which starts one more regeneration routine).
    void HoiMana(int mana);

private:
    Routine regenerate();

    Component& owner_;
    CombatNumbers& n_;
    Hud& hud_;
};

} // namespace gb
