#pragma once
// What every world of the game needs before its first scene: component
// types, engine systems and the physics settings of the asset tree.

#include "platform/core/Assets.h"

#include <vector>

namespace gb {

class World;

void registerAllComponents();

class GameSetup {
public:
    GameSetup(World& world, AssetCatalog& assets) : world_(world), assets_(assets) {}
    // Adds the systems and reads physics.json; problems are appended.
    bool configureWorld(std::vector<LoadProblem>& problems);

private:
    World& world_;
    AssetCatalog& assets_;
};

} // namespace gb
