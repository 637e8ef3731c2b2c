/*
 * Keeps instances of templates parked and hidden, and hands them out again. take reuses an idle
 * instance or builds one, marks it in use and raises its serial; give only queues a return, which
 * afterLateUpdate carries out once it is due if the serial still matches. The two removal hooks
 * can also park an instance when it, or an object above it, is removed. Each PooledObject holds
 * its pool's index, which stays good because pools are only appended until beforeSceneUnload
 * clears them all.
 */
#include "platform/core/ObjectPool.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneLoader.h"

namespace gb {
namespace {

// Where hidden instances wait; nothing there is ever drawn or touched.
constexpr Vec3 kParking{0, -10000, 0};

} // namespace

const ObjectPools::Pool* ObjectPools::find(const TemplateRef& t) const {
    for (const Pool& p : pools_)
        if (p.name == t.name) return &p;
    return nullptr;
}

std::uint32_t ObjectPools::poolFor(const TemplateRef& t, pool::Reuse reuse) {
    for (std::size_t i = 0; i < pools_.size(); ++i)
        if (pools_[i].name == t.name) return static_cast<std::uint32_t>(i);
    pools_.push_back(Pool{t.name, {}, reuse});
    return static_cast<std::uint32_t>(pools_.size() - 1);
}

void ObjectPools::dropDeadInstances(std::uint32_t index) {
    std::erase_if(pools_[index].instances, [](const Instance& i) { return !i.ref; });
}

GameObject* ObjectPools::build(std::uint32_t index) {
    // Building may start components that reserve pools of their own, so the
    // pool is looked up again afterwards.
    GameObject* o = instantiate(TemplateRef{pools_[index].name}, kParking, nullptr);
    if (!o) return nullptr;
    auto* member = o->addComponent<PooledObject>();
    member->pool = index;
    // Remembered because users may scale or turn the instance; take puts these back.
    member->templateScale = o->localScale();
    member->templateRotation = o->localRotation();
    pools_[index].instances.push_back({ObjectRef(o), o});
    return o;
}

void ObjectPools::reserve(const TemplateRef& t, int count, pool::Reuse reuse) {
    if (!t) return;
    const std::uint32_t index = poolFor(t, reuse);
    dropDeadInstances(index);
    // Instances in use count too: with 3 in use and a count of 5, two more are built.
    while (static_cast<int>(pools_[index].instances.size()) < count) {
        GameObject* o = build(index);
        if (!o) return;
        o->getComponent<PooledObject>()->idle = true;
        o->setActive(false);
    }
}

bool ObjectPools::renew(GameObject& o, std::uint32_t index) {
    if (renewInstance(pools_[index].name, o)) return true;
    // Changed past what its template can be laid onto again: it goes, and a new one is built.
    o.getComponent<PooledObject>()->pool = ~std::uint32_t{0};
    world_.destroy(&o);
    return false;
}

GameObject* ObjectPools::take(const TemplateRef& t, Vec3 position, GameObject* parent, pool::Reuse reuse) {
    if (!t) return nullptr;
    const std::uint32_t index = poolFor(t, reuse);
    const bool renewing = pools_[index].reuse == pool::Reuse::Renewed;
    GameObject* found = nullptr;
    for (const Instance& i : pools_[index].instances) {
        GameObject* o = i.ref.get();
        if (!o || o->pendingDestroy()) continue;
        if (auto* m = o->getComponent<PooledObject>(); m && m->idle) {
            if (renewing && !renew(*o, index)) continue;
            found = o;
            break;
        }
    }
    if (!found) {
        dropDeadInstances(index);
        found = build(index);
        if (!found) return nullptr;
    }
    auto* member = found->getComponent<PooledObject>();
    member->idle = false;
    // Outdates returns still queued from an earlier use: one queued at serial 3 is ignored once
    // this makes it 4.
    ++member->serial;
    // As a fresh instance would stand: at the position, then under the parent
    // keeping it there.
    found->setLocalScale(member->templateScale);
    found->setLocalRotation(member->templateRotation);
    // build and putAway both leave the instance at top level, so its local position is its world
    // position here.
    found->setLocalPosition(position);
    if (parent) found->setParent(parent, true);
    found->setActive(true);
    return found;
}

void ObjectPools::give(GameObject& o, float delay) {
    auto* member = o.getComponent<PooledObject>();
    if (!member) {
        world_.destroy(&o, delay);
        return;
    }
    if (member->idle) return;
    // Nothing is hidden yet, so the caller may go on using the object this frame. Repeated gives
    // in one use queue several returns; the first carried out hides it and the rest find it idle
    // or taken again.
    returns_.push_back({ObjectRef(&o), member->serial, world_.time().time + (delay > 0 ? delay : 0)});
}

void ObjectPools::putAway(GameObject& o, PooledObject& member) {
    member.idle = true;
    o.setActive(false);
    // Leaves the parent, so removing that parent later does not take the idle instance along.
    if (o.parent()) o.setParent(nullptr, false);
    o.setLocalPosition(kParking);
}

void ObjectPools::afterLateUpdate() {
    // The small slack lets a return fall due in this frame when rounding leaves its time a hair
    // above the clock.
    const double now = world_.time().time + 1e-6;
    dueScratch_.clear();
    for (std::size_t i = 0; i < returns_.size();) {
        if (returns_[i].due <= now) {
            // Due returns are copied out before any is carried out, so returns_ may grow while
            // objects are being hidden without disturbing this walk.
            dueScratch_.push_back(returns_[i]);
            // The last entry fills the gap and i stays, so that the moved entry is tested next.
            returns_[i] = returns_.back();
            returns_.pop_back();
        } else {
            ++i;
        }
    }
    for (const Return& r : dueScratch_) {
        GameObject* o = r.object.get();
        if (!o || o->pendingDestroy()) continue;
        auto* member = o->getComponent<PooledObject>();
        // Taken again since this return was asked for: that use is not over.
        if (!member || member->idle || member->serial != r.serial) continue;
        putAway(*o, *member);
    }
    dueScratch_.clear();
}

// Returns true when the object was parked instead, and false to let the removal go ahead: for
// objects of no pool, idle ones, pools of Reuse::Shown and instances that have lost a part.
bool ObjectPools::keepInsteadOfDestroying(GameObject& root) {
    auto* member = root.getComponent<PooledObject>();
    if (!member || member->idle || member->pool >= pools_.size()) return false;
    Pool& p = pools_[member->pool];
    if (p.reuse != pool::Reuse::Renewed) return false;
    // A part of it removed on its own cannot be laid out again from the template.
    auto partlyRemoved = [](auto& self, const GameObject& o) -> bool {
        for (const auto& child : o.children())
            if (child->pendingDestroy() || self(self, *child)) return true;
        return false;
    };
    if (partlyRemoved(partlyRemoved, root)) return false;
    world_.retire(root);
    // Retiring renews the object's handle, so the entry is found by its plain address and given
    // the new one; with the old one it would count as dead.
    for (Instance& i : p.instances)
        if (i.object == &root) i.ref = ObjectRef(&root);
    putAway(root, *member);
    return true;
}

void ObjectPools::beforeSubtreeDestroyed(GameObject& root) {
    if (pools_.empty()) return; // the scene is going: its instances go with it
    rescueScratch_.clear();
    // Collects first and parks afterwards, because putAway detaches objects and so would change
    // the child lists being walked.
    auto collect = [&](auto& self, GameObject& o) -> void {
        for (const auto& child : o.children()) {
            GameObject& c = *child;
            if (c.pendingDestroy()) continue;
            if (auto* m = c.getComponent<PooledObject>(); m && m->pool < pools_.size()) {
                if (!m->idle) rescueScratch_.push_back(&c);
                continue; // its own subtree goes with it
            }
            self(self, c);
        }
    };
    collect(collect, root);
    for (GameObject* o : rescueScratch_)
        putAway(*o, *o->getComponent<PooledObject>());
    rescueScratch_.clear();
}

// With pools_ empty, both removal hooks decline every instance, so the objects are destroyed with
// the scene rather than parked.
void ObjectPools::beforeSceneUnload() {
    // The instances leave with the scene.
    pools_.clear();
    returns_.clear();
}

std::size_t ObjectPools::size(const TemplateRef& t) const {
    const Pool* p = find(t);
    if (!p) return 0;
    std::size_t n = 0;
    for (const Instance& i : p->instances)
        if (i.ref) ++n;
    return n;
}

std::size_t ObjectPools::idleCount(const TemplateRef& t) const {
    const Pool* p = find(t);
    if (!p) return 0;
    std::size_t n = 0;
    for (const Instance& i : p->instances) {
        if (GameObject* o = i.ref.get())
            if (auto* m = o->getComponent<PooledObject>(); m && m->idle) ++n;
    }
    return n;
}

void ReturnToPool::fields(Fields& f) {
    f("time", time);
}

void ReturnToPool::onEnable() {
    // Hidden sooner (put back in its pool), the wait ends with it.
    startRoutine(giveBackLater());
}

Routine ReturnToPool::giveBackLater() {
    co_await wait(time);
    pool::give(gameObject());
}

void registerPoolComponents() {
    ComponentRegistry::instance().add<ReturnToPool>();
}

namespace pool {

GameObject* take(const TemplateRef& t, Vec3 position, GameObject* parent, Reuse reuse) {
    // Uses the current world, since there is no object yet to ask; give below uses the object's
    // own world.
    if (ObjectPools* pools = World::hasCurrent() ? ObjectPools::of(World::current()) : nullptr)
        return pools->take(t, position, parent, reuse);
    return instantiate(t, position, parent);
}

void give(GameObject& o, float delay) {
    if (ObjectPools* pools = ObjectPools::of(o.world())) {
        pools->give(o, delay);
    } else {
        o.world().destroy(&o, delay);
    }
}

std::size_t sizeOf(const GameObject& instance) {
    const ObjectPools* pools = ObjectPools::of(instance.world());
    return pools ? pools->size(TemplateRef{instance.templateName()}) : 0;
}

void reserve(const TemplateRef& t, int count, Reuse reuse) {
    // Without pools there is nothing to warm, so the call does nothing.
    if (ObjectPools* pools = World::hasCurrent() ? ObjectPools::of(World::current()) : nullptr)
        pools->reserve(t, count, reuse);
}

} // namespace pool

} // namespace gb
