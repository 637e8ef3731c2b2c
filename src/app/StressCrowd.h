#pragma once
// A stress battle's crowd: a hero who outlasts it, and monsters kept at full strength around him
// (a fallen one is replaced at once, close to the hero, the plan's kinds in turn), with the plan's
// boss back in the fight whenever it falls.

#include "platform/core/AssetRefs.h"

#include <cstddef>
#include <string>
#include <vector>

namespace gb {

class World;
class Monster;
class Arrow;
class BulletEnemy;

struct StressPlan {
    std::string name;               // printed before each of its figures
    std::vector<std::string> kinds; // monster templates spawned in turn
    std::string boss;               // a boss kept in the fight too, when set
    int monsters = 40;              // alive at once
};

// The crowd of `walkers` walkers, and a battle of every kind with a boss and the shots they all
// fire.
std::vector<StressPlan> stressPlans(int walkers);

class StressCrowd {
public:
    // Makes the battle's hero unkillable.
    StressCrowd(World& world, const StressPlan& plan);

    std::size_t alive(); // monsters on the field (a boss is not one of them)
    void topUp();
    int spawned() const { return spawned_; }
    int shotsInFlight();

private:
    World& world_;
    std::size_t size_;
    std::vector<TemplateRef> kinds_;
    TemplateRef boss_;
    std::vector<Arrow*> arrows_;
    std::vector<BulletEnemy*> bullets_;
    int spawned_ = 0;
};

} // namespace gb
