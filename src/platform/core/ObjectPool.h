#pragma once
// Prepared instances of templates, used again and again: taking one shows an
// idle instance where it is wanted (building a new one only when none is
// idle), and giving it back hides it at the end of the frame, or after a
// delay of game time, ready for the next taker. A volley of shots taken from
// warmed pools builds nothing and allocates nothing.
//
//   GameObject* shot = pool::take(arrow, muzzle->position());
//   pool::give(*shot);            // at the end of this frame
//   pool::give(*effect, 2);       // two seconds of game time from now
//
// Instances are ordinary scene objects: they leave with their scene, and one
// removed by anybody is simply dropped from its pool; one in use under an
// object that is removed (blood on a monster that dies) goes back to its pool
// instead of going with it. Components that must start afresh on every use do
// so when they are enabled (onEnable), since start() runs only once per instance.
//
// A pool of whole characters (monsters) renews its instances instead: one that
// is removed comes back to its pool rather than being destroyed, and taking it
// makes it anew from its template's compiled state (every object, component
// and field as a fresh copy has them), after which it wakes and starts again.
//
//   GameObject* orc = pool::take(walker, portal, crowd, pool::Reuse::Renewed);
//   world.destroy(orc);          // back in its pool at the end of the frame
//
// Without an ObjectPools system in the world, take() instantiates and give()
// removes, so code that spawns through pools also runs in bare test worlds.

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gb {

// Marks an instance that belongs to a pool (added by the pool itself).
class PooledObject : public Component {
    GB_COMPONENT(PooledObject)
public:
    std::uint32_t pool = 0;   // which pool of ObjectPools
    std::uint32_t serial = 0; // counts the times it was taken
    Vec3 templateScale{1, 1, 1};
    float templateRotation = 0;
    bool idle = false;
};

// On a template: its object goes back to its pool (or is removed when it
// came from none) `time` seconds of game time after each time it is shown,
// for effects and markers that end by themselves.
class ReturnToPool : public Component {
    GB_COMPONENT(ReturnToPool)
public:
    float time = 1;
    void fields(Fields& f) override;
    void onEnable() override;

private:
    Routine giveBackLater();
};

// Registers ReturnToPool for templates.
void registerPoolComponents();

namespace pool {
enum class Reuse {
    Shown,   // shown again as it was put away; its components start afresh when enabled
    Renewed, // kept when removed, and made anew from its template when taken
};
} // namespace pool

class ObjectPools : public WorldSystem {
public:
    explicit ObjectPools(World& world) : world_(world) {}
    static ObjectPools* of(World& w) { return w.system<ObjectPools>(); }

    // Builds hidden instances until the template has at least `count`.
    // A pool's way of reuse is the one it was first reserved or taken with.
    void reserve(const TemplateRef& t, int count, pool::Reuse reuse = pool::Reuse::Shown);
    // An instance at the world position `position`, under `parent` (none: top
    // level), with the template's rotation and scale, shown.
    GameObject* take(const TemplateRef& t, Vec3 position, GameObject* parent = nullptr,
                     pool::Reuse reuse = pool::Reuse::Shown);
    // Hidden and idle again at the end of this frame, or `delay` seconds of
    // game time from now; a delayed give is dropped if the instance was given
    // back and taken again meanwhile. An object from no pool is removed.
    void give(GameObject& o, float delay = 0);

    // Instances of a template, idle or in use.
    std::size_t size(const TemplateRef& t) const;
    std::size_t idleCount(const TemplateRef& t) const;

    void afterLateUpdate() override;
    void beforeSceneUnload() override;
    // An instance in use under an object that is removed (blood on a monster
    // that dies) goes back to its pool instead of going with it.
    void beforeSubtreeDestroyed(GameObject& root) override;
    // An instance of a renewing pool that is removed comes back to it.
    bool keepInsteadOfDestroying(GameObject& root) override;

private:
    struct Instance {
        ObjectRef ref;
        GameObject* object = nullptr; // to know it again once its handle is renewed
    };
    struct Pool {
        std::string name;
        std::vector<Instance> instances;
        pool::Reuse reuse = pool::Reuse::Shown;
    };
    struct Return {
        ObjectRef object;
        std::uint32_t serial;
        double due;
    };
    const Pool* find(const TemplateRef& t) const;
    std::uint32_t poolFor(const TemplateRef& t, pool::Reuse reuse);
    GameObject* build(std::uint32_t index);
    // An idle instance of a renewing pool made anew from its template, or false (it is then
    // dropped from the pool and removed).
    bool renew(GameObject& o, std::uint32_t index);
    void dropDeadInstances(std::uint32_t index);
    void putAway(GameObject& o, PooledObject& member);

    World& world_;
    std::vector<Pool> pools_;
    std::vector<Return> returns_;
    std::vector<Return> dueScratch_;
    std::vector<GameObject*> rescueScratch_;
};

namespace pool {
// Through the world's ObjectPools when there is one, else instantiate/remove.
GameObject* take(const TemplateRef& t, Vec3 position, GameObject* parent = nullptr,
                 Reuse reuse = Reuse::Shown);
void give(GameObject& o, float delay = 0);
void reserve(const TemplateRef& t, int count, Reuse reuse = Reuse::Shown);
// Instances of the template `instance` was made from, in its world's pools (0 without pools), so
// what it leaves behind can be readied in proportion.
std::size_t sizeOf(const GameObject& instance);
} // namespace pool

} // namespace gb
