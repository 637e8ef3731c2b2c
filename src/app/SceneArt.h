#pragma once
// A scene's art read as the scene arrives and let go as it is left. The scene's first frame is
// drawn once while the renderer only notes the sprites it asks for, and those are loaded
// together. The first instance of a template in a scene (the hero, the map, each kind of
// monster) brings the sprites of everything the template names (its skeleton with every
// attachment, its effects and shots and theirs), read together at the end of that frame, so a
// first hit or skill reads nothing from disk.

#include "platform/core/World.h"

#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

class AssetCatalog;
class Renderer;

class SceneArt final : public WorldSystem {
public:
    SceneArt(World& world, AssetCatalog& assets) : world_(world), assets_(assets) {}

    static SceneArt* of(World& world) { return world.system<SceneArt>(); }
    // Without a renderer (headless runs that draw nothing) only skeletons are read ahead.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }

    void beforeSceneUnload() override;
    void afterSceneLoad() override;
    void afterLateUpdate() override;

    // An instance of the template is being made (the scene loader tells): the first in this
    // scene reads the art of all it names.
    void templateInstantiated(std::string_view name);
    // The sprites a template shows and spawns, its own and its templates'.
    std::vector<std::string> spritesOf(std::string_view templateName);

private:
    void collect(std::string_view templateName, std::vector<std::string>& sprites);
    void collectJson(const nlohmann::json& j, std::string_view key, std::vector<std::string>& sprites);

    World& world_;
    AssetCatalog& assets_;
    Renderer* renderer_ = nullptr;
    std::set<std::string, std::less<>> warmed_;  // templates whose art this scene has read
    std::set<std::string, std::less<>> visited_; // templates seen by the walk under way
    std::vector<std::string> wanted_;            // sprites of new instances, not read yet
};

} // namespace gb
