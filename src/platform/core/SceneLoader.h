#pragma once
// Builds object trees from scene and template files.
//
// An object node:
//   {"name": "Hero", "tag": "Player", "layer": "Player", "active": true,
//    "pos": [x, y, z], "rot": 0, "scale": [x, y, z],
//    "components": [{"type": "Rigidbody2D", "mass": 1, ...fields}],
//    "children": [ ...nodes ]}
// or an instance of a template, with a few overrides:
//   {"template": "HeroSpartan", "name": "...", "pos": [...], "scale": [...], "active": false}
// A scene file: {"objects": [ ...nodes ]}.
//
// Object references in fields are paths: "a/b" finds "a" anywhere in the
// same file (breadth first) then child "b"; "./a" starts at the field's own
// object; "/a/b" searches the whole world; "." is the object itself.

#include "platform/core/Assets.h"
#include "platform/core/Math.h"

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

namespace gb {

class World;
class GameObject;
struct TemplateRef;

class SceneLoader {
public:
    SceneLoader(World& world, AssetCatalog& assets) : world_(world), assets_(assets) {}

    // A new instance of a template at a world position. On problems the
    // instance is still built from what could be read; problems are logged
    // unless a list is given.
    GameObject* instantiate(std::string_view templateName, Vec3 position, GameObject* parent = nullptr,
                            std::vector<LoadProblem>* problems = nullptr);
    // Builds every object of scenes/<name>.json. False if the file could not
    // be read or had problems.
    bool loadScene(std::string_view sceneName, std::vector<LoadProblem>& problems);

private:
    GameObject* build(const nlohmann::json& node, const std::string& jsonPath, GameObject* parent,
                      struct LoadContext& ctx, int depth);
    GameObject* buildTemplate(std::string_view name, GameObject* parent, std::vector<LoadProblem>& problems,
                              int depth);

    World& world_;
    AssetCatalog& assets_;
};

// Instantiates with the world's current loader (set by the app).
GameObject* instantiate(const TemplateRef& t, Vec3 position, GameObject* parent = nullptr);
void setCurrentSceneLoader(SceneLoader* l);
SceneLoader* currentSceneLoader();

} // namespace gb
