#pragma once
// The heroes as the menus show them: an interface skeleton wearing the
// equipped weapon, as the battle heroes do. Hero 0 shows the weapon's spear
// and its armour piece, hero 1 its sword. Each re-reads the saved weapon
// whenever it is shown, and the home screen asks again after equipping.

#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace gb {

class SkeletonGraphic;

class HeroSpartan : public Component {
    GB_COMPONENT(HeroSpartan)
public:
    std::vector<std::string> slot; // [0] the spear's slot, [1] the armour's
    std::vector<std::string> attachmentSpear;
    std::vector<std::string> attachmentArmor;
    SkeletonGraphic* ske = nullptr;

    void fields(Fields& f) override;
    void awake() override;
    void onEnable() override;
    void start() override;
    // Shows weapon i.
    void Combine(int i);
};

class HeroWarrior : public Component {
    GB_COMPONENT(HeroWarrior)
public:
    std::string slot; // the sword's slot
    std::vector<std::string> attachmentSword;
    SkeletonGraphic* ske = nullptr;

    void fields(Fields& f) override;
    void awake() override;
    void onEnable() override;
    void Combine(int i);
};

// Brings a menu model to life: each time it is shown, and every few seconds
// while it stands, it plays one of its flourishes once and returns to its
// stance.
class HeroFlourish : public Component {
    GB_COMPONENT(HeroFlourish)
public:
    std::vector<std::string> animations;
    std::string stance = "stand";
    float every = 7; // real seconds between flourishes

    void fields(Fields& f) override;
    void onEnable() override;
    void update() override;

private:
    void flourish();
    int next_ = 0;
    float idle_ = 0;
};

void registerHomeHeroComponents();

} // namespace gb
