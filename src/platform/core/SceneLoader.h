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

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

class World;
class GameObject;
class Component;
class Prototype;
struct TemplateRef;

// A component as a load built it: where in which file it was described.
struct BuiltComponent {
    Component* component;
    std::string file;
    std::string path;           // JSON pointer of its node in `file`
    const nlohmann::json* node; // that node, alive as long as the asset catalog
};

class SceneLoader {
public:
    // Limits that keep damaged or hostile files from exhausting the stack or
    // the memory: far beyond what the game's own trees need (depth 5, about
    // a hundred objects for the largest scene or template).
    static constexpr int kMaxObjectDepth = 64;
    static constexpr int kMaxObjectsPerLoad = 50000;

    SceneLoader(World& world, AssetCatalog& assets);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // A new instance of a template at a world position. On problems the
    // instance is still built from what could be read; problems are logged
    // unless a list is given. A template whose file loaded without a problem is
    // compiled then, and later instances are copies of what it built.
    GameObject* instantiate(std::string_view templateName, Vec3 position, GameObject* parent = nullptr,
                            std::vector<LoadProblem>* problems = nullptr);
    // Lays the compiled template `templateName` onto `root`, an instance of it that is hidden and
    // built from it before (see Prototype::reapply). False when the template is not compiled or
    // the instance no longer has its shape.
    bool renew(std::string_view templateName, GameObject& root);
    // Reads and compiles `templateName` now, so its first instance later is a copy that reads
    // nothing: what is built for it is never woken and goes at the end of the frame. Problems are
    // left for that first instance to report, as without this.
    void prepare(std::string_view templateName);
    // Builds every object of scenes/<name>.json. False if the file could not
    // be read or had problems.
    bool loadScene(std::string_view sceneName, std::vector<LoadProblem>& problems);
    // While set, every component built is added to `log` (the content check
    // looks at what was built against where it was described).
    void setBuildLog(std::vector<BuiltComponent>* log) { log_ = log; }
    // While set, hears the template's name of every instance made (the benchmark tells the frames
    // that show a hit from the others by it).
    void setSpawnObserver(std::function<void(std::string_view templateName)> observer) {
        spawnObserver_ = std::move(observer);
    }

    // While set, hears the template's name of every instance made, for the scene's art.
    void setInstanceWatcher(std::function<void(std::string_view templateName)> watcher) {
        instanceWatcher_ = std::move(watcher);
    }
    // Templates compiled so far (tried once per version of their file).
    std::size_t compiledTemplates() const { return compiled_.size(); }

private:
    GameObject* build(const nlohmann::json& node, const std::string& jsonPath, GameObject* parent,
                      struct LoadContext& ctx, int depth);
    // A template's tree from its file, compiled when it loaded without a problem.
    GameObject* buildAndCompile(const std::string& name, std::vector<LoadProblem>& problems);
    GameObject* buildTemplate(const std::string& name, GameObject* parent, std::vector<LoadProblem>& problems,
                              int depth);
    // The compiled template to copy, if it is compiled and still fits this load's object budget.
    const Prototype* prototypeFor(std::string_view name) const;
    const Prototype* compiled(std::string_view name) const;

    World& world_;
    AssetCatalog& assets_;
    std::vector<std::string> building_;    // templates being built, outermost first: a repeat is a cycle
    int objectsLeft_ = kMaxObjectsPerLoad; // of the load under way; -1 once the limit was reported
    int nested_ = 0;                       // loads under way: spawns made while objects awake nest
    std::vector<BuiltComponent>* log_ = nullptr;
    std::function<void(std::string_view)> spawnObserver_;
    std::function<void(std::string_view)> instanceWatcher_;
    struct Compiled {
        std::unique_ptr<Prototype> prototype; // nothing: the template cannot be copied this way
        std::uint64_t assetsVersion = 0;
    };
    std::map<std::string, Compiled, std::less<>> compiled_;
};

// Instantiates with the world's current loader (set by the app).
GameObject* instantiate(const TemplateRef& t, Vec3 position, GameObject* parent = nullptr);
// SceneLoader::prepare with the world's current loader.
void prepareTemplate(const TemplateRef& t);
// SceneLoader::renew with the world's current loader.
bool renewInstance(std::string_view templateName, GameObject& root);
void setCurrentSceneLoader(SceneLoader* l);
SceneLoader* currentSceneLoader();

} // namespace gb
