#pragma once
// What the fighters of a battle (heroes, monsters, bosses, hit boxes, loot,
// projectiles) may ask of it: the combat numbers, read only, and the events
// they report. The battle controller is the one real context; it registers
// itself when the battle is set up and lets go when the battle ends. A test
// registers a fake of its own the same way.
//
// Fighters include this header (and the rest of battle/context), never the
// controller's.

#include "battle/context/CombatNumbers.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/Math.h"

namespace gb {

// The three kinds of floating number.
enum class HitNumber {
    HeroLoss,  // health the hero lost
    EnemyLoss, // health a monster or boss lost to a plain hit
    Critical,  // ... to a critical hit
};

class BattleContext {
public:
    // The battle being fought, or nullptr outside one.
    static BattleContext* current();
    static void enter(BattleContext* battle);
    // Only the context that is current leaves; a stale one changes nothing.
    static void leave(const BattleContext* battle);

    virtual const CombatNumbers& numbers() const = 0;

    // Shows `count` as a floating number of its kind at a world point.
    virtual void showNumber(HitNumber kind, Vec2 at, int count) = 0;

    // The hero.
    virtual void heroHealthChanged(int hp) = 0; // the bar and text follow
    virtual void skillAsked(int skill) = 0;     // 1-3: pays the mana and starts the cooldown
    virtual void heroDied() = 0;                // its death animation has played: offer a revival
    virtual void strongHitShake() = 0;          // the camera shake of the heroes' strong attacks
    // Once the level is won the fight behind the win dialog can no longer hurt the hero.
    virtual bool levelIsWon() const = 0;

    // Loot the hero picks up.
    virtual void heroHealed(int amount) = 0;   // a health potion: up to the maximum, with its flash
    virtual void manaRestored(int amount) = 0; // a mana potion: up to the maximum, with its flash
    virtual void diamondPicked(int id) = 0;    // counted in the battle's diamond panel

    // Monsters and bosses.
    virtual void monsterDied() = 0;                          // counts it out of the wave
    virtual void dropLoot(Vec2 at) = 0;                      // one loot object where it fell
    virtual void grantKillExp() = 0;                         // the experience of an ordinary kill
    virtual void grantBossExp() = 0;                         // ... of a boss kill
    virtual void bossHealthChanged(float hp, float max) = 0; // the boss bar
    virtual void levelWon() = 0;                             // the win dialog
    virtual TemplateRef healEffect() const = 0;              // shown on a monster that heals
    // Up to `atOnce` monsters will be on the field together: the numbers, loot and gold they
    // shed are readied for that many, so a fight at full strength builds none.
    virtual void expectMonsters(int /*atOnce*/) {}

protected:
    ~BattleContext() = default;
};

} // namespace gb
