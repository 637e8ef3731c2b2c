#pragma once
// Potions the hero picks up: health back up to the battle's maximum, mana
// up to its own, each with its glow on the hero (the hero template's
// children 5 and 6) for two seconds of game time. Each flash is its own
// routine: a second potion within the two seconds does not lengthen it.

#include "platform/core/Routine.h"

namespace gb {

class Component;
class Hud;
class ManaPool;
struct BattleIdentity;
struct CombatNumbers;

class HeroRestore {
public:
    HeroRestore(Component& owner, const BattleIdentity& battle, const CombatNumbers& numbers, ManaPool& mana,
                Hud& hud)
        : owner_(owner), battle_(battle), n_(numbers), mana_(mana), hud_(hud) {}

    void HoiMau(int i);
    void HoiMana(int i);

    // The hero's restore effects, by child index.
    static constexpr int kHealthGlow = 5;
    static constexpr int kManaGlow = 6;

private:
    void flash(int child);

    Component& owner_;
    const BattleIdentity& battle_;
    const CombatNumbers& n_;
    ManaPool& mana_;
    Hud& hud_;
};

} // namespace gb
