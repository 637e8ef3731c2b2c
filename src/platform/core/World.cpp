/*
 * Owns the object tree and drives everything in it frame by frame. Components pass from
 * registration through awake, onEnable and start to the update lists, with flags on each component
 * recording how far it has come. tick() moves the clock on, then runs starts, fixed steps,
 * updates, the scheduler and late updates, with the systems hooked in between. Destruction is
 * deferred: destroy() only marks and queues, and cleanupDestroyed() near the end of the tick calls
 * the last callbacks and frees the memory. A requested scene change comes after that cleanup, so
 * no frame callback is running when the old tree goes.
 */
#include "platform/core/World.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace gb {
namespace {
// The innermost living world. Each world remembers the one it replaced in previous_, so they nest
// like a stack.
World* g_current = nullptr;
// Repeated adding and subtracting of fractions can leave the accumulator a hair below a full step;
// this margin runs such a step now instead of a frame late.
constexpr double kStepEpsilon = 1e-9;
} // namespace

World::World() {
    previous_ = g_current;
    g_current = this;
}

World::~World() {
    // Tear down in a defined order: components see onDisable/onDestroy while
    // every object still exists, then the objects go.
    for (Component* c : components_) {
        if (c->destroyed_) continue;
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->onDisable();
        }
    }
    for (Component* c : components_) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        c->onDestroy();
    }
    for (auto& r : roots_) {
        for (auto& [type, sys] : systems_)
            sys->objectDestroyed(*r);
    }
    // Objects go before the systems, so a system still exists while the objects' memory is being
    // released.
    roots_.clear();
    systems_.clear();
    // Steps back only if this world is still the current one; a world made later stays current.
    if (g_current == this) g_current = previous_;
}

World& World::current() {
    return *g_current;
}
bool World::hasCurrent() {
    return g_current != nullptr;
}

// The parent, or roots_ when there is none, owns the new object; the returned pointer is merely a
// view of it.
GameObject* World::createObject(std::string name, GameObject* parent) {
    ++objectsCreated_;
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return raw;
}

void World::adoptRoot(std::unique_ptr<GameObject> o) {
    roots_.push_back(std::move(o));
}

// Hands ownership to the caller without any callbacks. Returns null when the object is not a root,
// and then nothing changes.
std::unique_ptr<GameObject> World::releaseRoot(GameObject* o) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == o) {
            auto p = std::move(*it);
            roots_.erase(it);
            return p;
        }
    }
    return nullptr;
}

void World::registerComponent(Component* c) {
    components_.push_back(c);
    const std::uint8_t passes = c->frameCallbacksOverridden();
    if (passes & kUpdate) updaters_.push_back(c);
    if (passes & kFixedUpdate) fixedUpdaters_.push_back(c);
    if (passes & kLateUpdate) lateUpdaters_.push_back(c);
    // Inside a batch, awake waits until the whole tree stands, so it can look up siblings and
    // children that are built later.
    if (batchDepth_ > 0) {
        pendingAwake_.push_back(c);
        return;
    }
    if (c->owner_->activeInHierarchy()) activateComponent(*c);
}

void World::endBatch() {
    // Batches nest: only the outermost end, when the depth reaches 0, wakes what was gathered.
    if (--batchDepth_ > 0) return;
    // Awake and onEnable in creation order, once the whole tree exists.
    for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i];
        if (!c->destroyed_ && c->owner_->activeInHierarchy()) activateComponent(*c);
    }
    pendingAwake_.clear();
}

void World::activateComponent(Component& c) {
    if (c.destroyed_ || batchDepth_ > 0) return;
    if (!c.awoken_) {
        // Set before the call, so that an activation reached from within awake() does not wake the
        // component twice.
        c.awoken_ = true;
        c.awake();
        // awake() may destroy the component or hide its object; onEnable must then not follow.
        if (c.destroyed_ || !c.owner_->activeInHierarchy()) return;
    }
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.onEnable();
        // Only queued here. Enabling, disabling and enabling again before the first start queues
        // it twice, which the started_ check in runStarts absorbs.
        if (!c.started_) pendingStart_.push_back(&c);
    }
}

void World::deactivateComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.onDisable();
    scheduler_.stopOwnedBy(c.handle_);
}

void World::destroy(GameObject* o, float delay) {
    if (!o || o->pendingDestroy_) return;
    if (delay > 0) {
        // Held as a weak reference and timed in scaled game time, so the object may go earlier by
        // other means and a slowed game stretches the delay.
        delayedDestroys_.push_back({ObjectRef(o), time_.time + delay});
        return;
    }
    o->pendingDestroy_ = true;
    destroyQueue_.push_back(o);
}

GameObject* World::find(std::string_view name) const {
    return const_cast<GameObject*>(searchBreadthFirst([&](const GameObject& o) { return o.name_ == name; }));
}

GameObject* World::findPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    const auto slash = path.find('/');
    // For "/a/b" this finds "a", and the rest, "b", is looked up below it. Only the first "a"
    // found is tried, even if another one has a "b".
    GameObject* first = find(path.substr(0, slash));
    if (!first || slash == std::string_view::npos) return first;
    return first->findPath(path.substr(slash + 1));
}

GameObject* World::findWithTag(std::string_view tag) const {
    return const_cast<GameObject*>(searchBreadthFirst([&](const GameObject& o) { return o.tag_ == tag; }));
}

void World::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    searchBreadthFirst([&](const GameObject& o) {
        if (o.tag_ == tag) out.push_back(const_cast<GameObject*>(&o));
        // Returning false keeps the search going, so every match is gathered.
        return false;
    });
}

template <class F> void World::forEachActive(const std::vector<Component*>& list, F&& f) {
    // Components added during the pass wait for the next frame.
    const std::size_t n = list.size();
    // Indexing rather than iterators, because a callback may register components and make the
    // vector reallocate.
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->destroyed_ || !c->started_ || !c->enabledCalled_) continue;
        f(*c);
    }
}

void World::runStarts() {
    // Swapped out first, so components enabled by a start() land in the emptied pendingStart_ and
    // wait for the next run.
    startsRunning_.swap(pendingStart_);
    for (std::size_t i = 0; i < startsRunning_.size(); ++i) {
        Component* c = startsRunning_[i];
        if (c->destroyed_ || c->started_ || !c->enabledCalled_) continue;
        c->started_ = true;
        c->start();
    }
    // A component disabled before its first frame starts when it is enabled again.
    for (Component* c : startsRunning_)
        if (!c->destroyed_ && !c->started_) pendingStart_.push_back(c);
    startsRunning_.clear();
}

void World::tick() {
    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(GameTime::kFrameSeconds);
    time_.unscaledTime += GameTime::kFrameSeconds;
    const float frameDelta = static_cast<float>(GameTime::kFrameSeconds * time_.timeScale);
    time_.deltaTime = frameDelta;
    time_.time += GameTime::kFrameSeconds * time_.timeScale;

    runStarts();

    fixedAccumulator_ += GameTime::kFrameSeconds * time_.timeScale;
    // At time scale 1 a frame adds about 0.0167: the first frame runs no step, the second reaches
    // 0.0333 and runs one, leaving 0.0133, and by the sixth frame five steps have run. At higher
    // scales one frame may run several.
    while (fixedAccumulator_ + kStepEpsilon >= GameTime::kFixedStep) {
        fixedAccumulator_ -= GameTime::kFixedStep;
        time_.inFixedStep = true;
        time_.deltaTime = GameTime::kFixedStep;
        forEachActive(fixedUpdaters_, [](Component& c) { c.fixedUpdate(); });
        for (auto& [type, sys] : systems_)
            sys->fixedStep(GameTime::kFixedStep);
        // A second loop, so that every system has finished its step before the first
        // afterFixedStep.
        for (auto& [type, sys] : systems_)
            sys->afterFixedStep();
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
        // Components enabled during the step get their start before the next step or update.
        runStarts();
    }

    for (auto& [type, sys] : systems_)
        sys->beforeUpdate();
    forEachActive(updaters_, [](Component& c) { c.update(); });
    scheduler_.tick();

    for (std::size_t i = 0; i < delayedDestroys_.size();) {
        if (time_.time + 1e-6 >= delayedDestroys_[i].due) {
            if (GameObject* o = delayedDestroys_[i].object.get()) destroy(o);
            // The last entry fills the gap, so i stays put to check it next; the order of the list
            // does not matter.
            delayedDestroys_[i] = delayedDestroys_.back();
            delayedDestroys_.pop_back();
        } else {
            ++i;
        }
    }

    for (auto& [type, sys] : systems_)
        sys->afterUpdate();
    forEachActive(lateUpdaters_, [](Component& c) { c.lateUpdate(); });
    for (auto& [type, sys] : systems_)
        sys->afterLateUpdate();

    cleanupDestroyed();

    if (!pendingScene_.empty()) {
        if (asyncFramesLeft_ > 0) {
            --asyncFramesLeft_;
        } else {
            // Taken out and cleared before loading, so a loadScene() called while the new scene is
            // being built stays queued for a later tick.
            const std::string scene = std::move(pendingScene_);
            pendingScene_.clear();
            loadSceneNow(scene);
            // Queued after the cleanup inside loadSceneNow, so the loading screen remains until
            // the next cleanup.
            if (GameObject* l = loadingScreen_.get()) destroy(l);
            loadingScreen_ = {};
        }
    }
}

// Works in passes over the subtree: all onDisable calls, then all onDestroy calls, then the
// systems. Each callback thus finds the objects still in memory; cleanupDestroyed frees them
// afterwards.
void World::destroyNow(GameObject& o) {
    for (auto& [type, sys] : systems_)
        sys->beforeSubtreeDestroyed(o);
    // Borrows the member's buffer to avoid allocating each time; it is handed back emptied at the
    // end.
    std::vector<GameObject*> subtree = std::move(destroySubtree_);
    subtree.clear();
    o.collectSubtree(subtree);
    for (GameObject* g : subtree) {
        // Once this pass is done the whole subtree is marked, so a destroy() from onDestroy on one
        // of its objects returns without queuing it.
        g->pendingDestroy_ = true;
        for (const auto& c : g->components_) {
            if (!c->destroyed_ && c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->onDisable();
            }
        }
    }
    for (GameObject* g : subtree) {
        for (const auto& c : g->components_) {
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            scheduler_.stopOwnedBy(c->handle_);
            scheduler_.cancelAllOwnedBy(c->handle_);
            c->onDestroy();
        }
    }
    for (GameObject* g : subtree) {
        for (auto& [type, sys] : systems_)
            sys->objectDestroyed(*g);
    }
    destroyedSomething_ = true;
    subtree.clear();
    destroySubtree_ = std::move(subtree);
}

bool World::kept(GameObject& o) {
    for (auto& [type, sys] : systems_)
        if (sys->keepInsteadOfDestroying(o)) return true;
    return false;
}

// Puts an object away for reuse instead of freeing it: systems and handle holders see it vanish,
// while its memory and components stay.
void World::retire(GameObject& root) {
    for (auto& [type, sys] : systems_)
        sys->beforeSubtreeDestroyed(root);
    // Cleared so that a later destroy() is accepted again.
    root.pendingDestroy_ = false;
    root.setActive(false);
    std::vector<GameObject*> subtree = std::move(destroySubtree_);
    subtree.clear();
    root.collectSubtree(subtree);
    for (GameObject* g : subtree) {
        for (auto& [type, sys] : systems_)
            sys->objectDestroyed(*g);
    }
    // New handles once nothing is left that looks the old ones up: what held one lets go, as it
    // would of a destroyed object.
    HandleTable& handles = HandleTable::instance();
    for (GameObject* g : subtree) {
        for (const auto& c : g->components_) {
            if (c->destroyed_) continue;
            scheduler_.stopOwnedBy(c->handle_);
            scheduler_.cancelAllOwnedBy(c->handle_);
            handles.remove(c->handle_);
            c->handle_ = handles.add(c.get());
            // With these two reset, the next activation runs awake and then start again, as for a
            // new component.
            c->awoken_ = false;
            c->started_ = false;
        }
        handles.remove(g->handle_);
        g->handle_ = handles.add(g);
    }
    subtree.clear();
    destroySubtree_ = std::move(subtree);
}

void World::cleanupDestroyed() {
    // Destroying can queue more destroys (onDestroy removing others): loop.
    std::vector<GameObject*> queue = std::move(destroyBatch_);
    std::vector<GameObject*> tops = std::move(destroyTops_);
    while (!destroyQueue_.empty()) {
        queue.clear();
        queue.swap(destroyQueue_);
        // An object below another pending one is left out, since its ancestor's subtree covers it.
        // With Hero and its child Sword both queued, only Hero is destroyed directly.
        auto topMost = [](GameObject* o) {
            for (GameObject* p = o->parent_; p; p = p->parent_)
                if (p->pendingDestroy_) return false;
            return true;
        };
        tops.clear();
        for (GameObject* o : queue)
            if (topMost(o) && !kept(*o)) tops.push_back(o);
        for (GameObject* o : tops)
            destroyNow(*o);

        // Drop the component entries before the memory goes (remove_if
        // keeps the order of the rest and needs no buffer).
        auto gone = [](Component* c) { return c->destroyed_; };
        for (auto* list : {&components_, &updaters_, &fixedUpdaters_, &lateUpdaters_})
            list->erase(std::remove_if(list->begin(), list->end(), gone), list->end());
        pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), gone),
                            pendingStart_.end());

        for (GameObject* o : tops) {
            // Erasing the owning pointer frees the object with its whole subtree, so this comes
            // after the raw component pointers have left the lists.
            auto& owner = o->parent_ ? o->parent_->children_ : roots_;
            owner.erase(
                std::remove_if(owner.begin(), owner.end(), [o](const auto& p) { return p.get() == o; }),
                owner.end());
        }
    }
    queue.clear();
    tops.clear();
    destroyBatch_ = std::move(queue);
    destroyTops_ = std::move(tops);
    destroyedSomething_ = false;
}

void World::loadScene(std::string scene, bool async) {
    // A later request before the load replaces this one; an empty name means none is waiting.
    pendingScene_ = std::move(scene);
    asyncFramesLeft_ = 0;
    if (async && loadingBuilder_) {
        if (GameObject* l = loadingBuilder_(*this)) {
            // Lets the loading screen survive unloadScene().
            l->setKeepAlive(true);
            loadingScreen_ = l;
        }
        // Requested during a tick, the count drops at the end of that tick and the next two, and
        // the scene loads at the end of the one after.
        asyncFramesLeft_ = 3; // the loading screen is drawn before the work starts
    }
}

void World::unloadScene() {
    for (auto& [type, sys] : systems_)
        sys->beforeSceneUnload();
    // Roots suffice, as children go with them. Objects already pending are in the queue.
    for (const auto& r : roots_)
        if (!r->keepAlive_ && !r->pendingDestroy_) destroy(r.get());
    cleanupDestroyed();
    delayedDestroys_.clear();
}

bool World::loadSceneNow(const std::string& scene) {
    unloadScene();
    sceneName_ = scene;
    // The new scene starts without a part of a step left over from the old one.
    fixedAccumulator_ = 0;
    bool ok = true;
    // Without a builder the load counts as successful, with an empty scene.
    if (sceneBuilder_) ok = sceneBuilder_(*this, scene);
    if (!ok) logError("could not load scene " + scene);
    // Systems hear this after a failed load too, since the old scene is gone either way.
    for (auto& [type, sys] : systems_)
        sys->afterSceneLoad();
    return ok;
}

} // namespace gb
