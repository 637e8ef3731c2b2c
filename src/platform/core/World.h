#pragma once
// The running game world: every live scene object, the clock, the routine
// scheduler, the engine systems (physics, tweens, drawing...) and scene loads.
// One world runs at a time; World::current() reaches it.

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace gb {

// An engine subsystem stepped by the world at fixed points of each frame.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void fixedStep(float /*dt*/) {} // after every component's fixedUpdate
    virtual void afterFixedStep() {}        // after every system's fixedStep (contact callbacks)
    virtual void beforeUpdate() {}          // input, pointer events
    virtual void afterUpdate() {}           // tweens, animation, particles
    virtual void afterLateUpdate() {}       // camera
    virtual void beforeSceneUnload() {}
    virtual void afterSceneLoad() {}
    // The world is about to destroy this object (and then its children).
    virtual void objectDestroyed(GameObject& /*o*/) {}
    // The world is about to take down the subtree under `root`: a system may
    // still lift objects it owns out of it.
    virtual void beforeSubtreeDestroyed(GameObject& /*root*/) {}
    // The world is about to destroy `root` (and everything below it): a system that keeps such
    // objects (a pool of whole instances) calls World::retire on it and answers true, and it stays.
    virtual bool keepInsteadOfDestroying(GameObject& /*root*/) { return false; }
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static bool hasCurrent();

    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    void setTimeScale(float s) { time_.timeScale = s; }
    float timeScale() const { return time_.timeScale; }
    RoutineScheduler& scheduler() { return scheduler_; }
    Layers& layers() { return layers_; }
    const Layers& layers() const { return layers_; }

    // Objects. A new object is top-level unless a parent is given.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Removal at the end of this frame, or after `delay` seconds of game time.
    void destroy(GameObject* o, float delay = 0);
    std::span<const std::unique_ptr<GameObject>> roots() const { return roots_; }

    // While a batch is open, new components wait for awake/onEnable until
    // the batch closes, so a template's references resolve first.
    void beginBatch() { ++batchDepth_; }
    void endBatch();

    // Finding: active objects only, breadth first from the top.
    GameObject* find(std::string_view name) const;
    // "/"-separated path: the first segment is found breadth first, the rest
    // are child names or indices.
    GameObject* findPath(std::string_view path) const;
    GameObject* findWithTag(std::string_view tag) const;
    void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    template <class T> T* findObjectOfType() const;
    template <class T> void findObjectsOfType(std::vector<T*>& out) const;

    // Systems: owned by the world, found by type.
    template <class S> S* addSystem(std::unique_ptr<S> s);
    template <class S> S* system() const;

    // One logic frame: 1/60 s of real time, 1/60 x time scale of game time.
    void tick();

    // Scene loading. The loader builds the named scene's objects; the world
    // first removes every object not kept alive. Loads happen at the end of
    // a frame. An async load shows `loadingScreen` (built by the callback)
    // for a few frames first.
    using SceneBuilder = std::function<bool(World&, const std::string& scene)>;
    void setSceneBuilder(SceneBuilder b) { sceneBuilder_ = std::move(b); }
    void setLoadingScreenBuilder(std::function<GameObject*(World&)> b) { loadingBuilder_ = std::move(b); }
    void loadScene(std::string scene, bool async = false);
    // Loads now (used at start-up). Returns false if the builder failed.
    bool loadSceneNow(const std::string& scene);
    const std::string& sceneName() const { return sceneName_; }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }

    void quit(int exitCode = 0) {
        quitRequested_ = true;
        exitCode_ = exitCode;
    }
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }

    // Called by GameObject/Component; not for game code.
    void registerComponent(Component* c);
    void activateComponent(Component& c);
    void deactivateComponent(Component& c);
    void adoptRoot(std::unique_ptr<GameObject> o);
    // For a system keeping an object instead of letting it be destroyed: it leaves as a destroyed
    // one does (hidden, its routines, delayed calls and tweens gone, every handle to it or its
    // components dead) but stays, and its components wake and start again when it is next shown.
    void retire(GameObject& root);
    std::unique_ptr<GameObject> releaseRoot(GameObject* o);
    std::size_t componentCount() const { return components_.size(); }
    // Objects created since the world began (for the benchmark's split of
    // frames that spawn from those that do not).
    std::uint64_t objectsCreated() const { return objectsCreated_; }

private:
    void runStarts();
    void cleanupDestroyed();
    void destroyNow(GameObject& o);
    // A system kept `o` instead of letting it be destroyed.
    bool kept(GameObject& o);
    void unloadScene();
    template <class F> void forEachActive(const std::vector<Component*>& list, F&& f);
    // Breadth first over active, live objects (an inactive object hides its
    // children) until `match` says yes; reuses one queue, so searching every
    // frame costs no allocation.
    template <class F> const GameObject* searchBreadthFirst(F&& match) const;

    GameTime time_;
    RoutineScheduler scheduler_{time_};
    Layers layers_;
    double fixedAccumulator_ = 0;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;
    // The components whose type has something to do in each pass, in the order they came.
    std::vector<Component*> updaters_, fixedUpdaters_, lateUpdaters_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> startsRunning_;
    int batchDepth_ = 0;
    std::vector<GameObject*> destroyQueue_;
    // Scratch buffers kept between frames (taken while in use, so a nested
    // call simply starts with an empty one).
    mutable std::vector<const GameObject*> searchQueue_;
    std::vector<GameObject*> destroyBatch_, destroyTops_, destroySubtree_;
    struct DelayedDestroy {
        ObjectRef object;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    bool destroyedSomething_ = false;
    std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> systems_;
    SceneBuilder sceneBuilder_;
    std::function<GameObject*(World&)> loadingBuilder_;
    std::string sceneName_;
    std::string pendingScene_;
    int asyncFramesLeft_ = 0;
    ObjectRef loadingScreen_;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    std::uint64_t objectsCreated_ = 0;
    World* previous_ = nullptr;
};

template <class F> const GameObject* World::searchBreadthFirst(F&& match) const {
    std::vector<const GameObject*> queue = std::move(searchQueue_);
    queue.clear();
    for (const auto& r : roots_)
        queue.push_back(r.get());
    const GameObject* found = nullptr;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const GameObject* o = queue[i];
        if (!o->activeSelf() || o->pendingDestroy()) continue;
        if (match(*o)) {
            found = o;
            break;
        }
        for (const auto& ch : o->children())
            queue.push_back(ch.get());
    }
    queue.clear();
    searchQueue_ = std::move(queue);
    return found;
}

template <class T> T* World::findObjectOfType() const {
    T* found = nullptr;
    searchBreadthFirst([&](const GameObject& o) { return (found = o.getComponent<T>()) != nullptr; });
    return found;
}

template <class T> void World::findObjectsOfType(std::vector<T*>& out) const {
    searchBreadthFirst([&](const GameObject& o) {
        o.getComponents<T>(out);
        return false;
    });
}

template <class S> S* World::addSystem(std::unique_ptr<S> s) {
    S* raw = s.get();
    systems_.emplace_back(std::type_index(typeid(S)), std::move(s));
    return raw;
}

template <class S> S* World::system() const {
    for (const auto& [type, sys] : systems_)
        if (type == std::type_index(typeid(S))) return static_cast<S*>(sys.get());
    return nullptr;
}

// The world of the running game, for game code.
inline World& world() {
    return World::current();
}
inline const GameTime& gameTime() {
    return World::current().time();
}

} // namespace gb
