#pragma once
// The stress battle's crowd: a hero who outlasts it, and walkers kept at full strength around him
// (a fallen one is replaced at once, close to the hero, the two kinds in turn).

#include "platform/core/AssetRefs.h"

#include <cstddef>
#include <vector>

namespace gb {

class World;
class IHealthEnemy;

class StressCrowd {
public:
    // Makes the battle's hero unkillable.
    StressCrowd(World& world, int size);

    std::size_t alive();
    void topUp();
    int spawned() const { return spawned_; }

private:
    World& world_;
    std::size_t size_;
    std::vector<IHealthEnemy*> enemies_; // reused from frame to frame
    const TemplateRef walker1_{"EnemyWalk1"}, walker2_{"EnemyWalk2"};
    int spawned_ = 0;
};

} // namespace gb
