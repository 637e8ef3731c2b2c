#pragma once
// The battle's interface: the status panel (portrait, hero level, the health,
// mana and experience bars and their texts), the look of the five action
// buttons (icons, locks, cooldown overlay and countdown), the boss bar and
// the diamond panel. It only draws what the battle's other parts hand it.
//
// The widgets are the battle controller's scene references. A skill button's
// parts and a diamond slot's parts are their children by the battle's rules;
// skillButton() and diamondSlot() are the one place those rules live, and
// everything else addresses the parts by name.

#include "platform/core/AssetRefs.h"
#include "platform/core/ObjectRef.h"

#include <functional>
#include <vector>

namespace gb {

class Fields;

struct HudFields {
    ObjectRef icon;                  // hero portrait
    std::vector<SpriteRef> iconhero; // portraits by hero
    ObjectRef txtLevelHero;
    ObjectRef imgHp, imgMp, imgExp; // bars with a fill
    ObjectRef TextHP, TextMP;
    std::vector<ObjectRef> Skill; // 0 attack, 1-3 skills 1-3, 4 jump
    SpriteRef jumpChar0, jumpChar1;
    ObjectRef imgHPBoss;  // the boss bar; its parent is the bar's panel
    ObjectRef parentItem; // the diamond panel: four slots

    void visitHud(Fields& f);
};

class Hud {
public:
    explicit Hud(HudFields& widgets) : w_(widgets) {}

    // A skill button n (0-4): child 0 its icon, child 1 the cooldown overlay;
    // button 1 has the countdown as child 2; buttons 2 and 3 have a lock
    // cover as child 2 and the countdown as child 3. Missing parts are empty.
    struct SkillButton {
        ObjectRef button, icon, overlay, lock, countdown;
    };
    SkillButton skillButton(int n) const;
    // Diamond slot k (0-3): child 0 its icon, child 1 its count.
    struct DiamondSlot {
        ObjectRef icon, count;
    };
    DiamondSlot diamondSlot(int k) const;

    // The status panel.
    void showPortrait(int hero);
    void showHeroLevel(int level);
    // The bar at hp of max and the text "hp/max" ("0/max" below zero).
    void showHealth(int hp, int max);
    // The bar at mana of max and the text "mana/max" ("0/max" below zero).
    void showMana(int mana, int max);
    // The bar only: regeneration leaves the text as it was.
    void showManaBar(int mana, int max);
    void showExp(int exp, int max);
    // The texts of a battle's start, full health and mana: "h/h", "m/m".
    void showStartTexts(int health, int mana);

    // The action buttons.
    void setButtonIcon(int n, const SpriteRef& sprite);
    void setJumpIcon(int hero);
    // A locked skill button is not clickable and keeps its look as authored;
    // an open one is clickable with its icon shown and its lock hidden.
    void setSkillOpen(int n, bool open);
    void setClickable(int n, bool on);
    void showCountdown(int n, bool shown);
    // The countdown at one decimal in its shortest form: 5 shows "5", 4.9 "4.9".
    void setCountdown(int n, float seconds);
    // The overlay from full to empty over `seconds` of game time; `done`
    // runs when it is empty (at once without time or an overlay).
    void drainOverlay(int n, float seconds, std::function<void()> done);

    // The boss bar.
    void showBossBar();
    void showBossHealth(float hp, float max);

    // The diamond panel.
    void setDiamondIcon(int k, const SpriteRef& icon);
    void setDiamondCount(int k, int count);

private:
    HudFields& w_;
};

} // namespace gb
