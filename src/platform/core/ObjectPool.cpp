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

std::uint32_t ObjectPools::poolFor(const TemplateRef& t) {
    for (std::size_t i = 0; i < pools_.size(); ++i)
        if (pools_[i].name == t.name) return static_cast<std::uint32_t>(i);
    pools_.push_back(Pool{t.name, {}});
    return static_cast<std::uint32_t>(pools_.size() - 1);
}

GameObject* ObjectPools::build(std::uint32_t index) {
    // Building may start components that reserve pools of their own, so the
    // pool is looked up again afterwards.
    GameObject* o = instantiate(TemplateRef{pools_[index].name}, kParking, nullptr);
    if (!o) return nullptr;
    auto* member = o->addComponent<PooledObject>();
    member->pool = index;
    member->templateScale = o->localScale();
    member->templateRotation = o->localRotation();
    pools_[index].instances.emplace_back(o);
    return o;
}

void ObjectPools::reserve(const TemplateRef& t, int count) {
    if (!t) return;
    const std::uint32_t index = poolFor(t);
    std::erase_if(pools_[index].instances, [](const ObjectRef& r) { return !r; });
    while (static_cast<int>(pools_[index].instances.size()) < count) {
        GameObject* o = build(index);
        if (!o) return;
        o->getComponent<PooledObject>()->idle = true;
        o->setActive(false);
    }
}

GameObject* ObjectPools::take(const TemplateRef& t, Vec3 position, GameObject* parent) {
    if (!t) return nullptr;
    const std::uint32_t index = poolFor(t);
    GameObject* found = nullptr;
    for (const ObjectRef& r : pools_[index].instances) {
        GameObject* o = r.get();
        if (!o || o->pendingDestroy()) continue;
        if (auto* m = o->getComponent<PooledObject>(); m && m->idle) {
            found = o;
            break;
        }
    }
    if (!found) {
        std::erase_if(pools_[index].instances, [](const ObjectRef& r) { return !r; });
        found = build(index);
        if (!found) return nullptr;
    }
    auto* member = found->getComponent<PooledObject>();
    member->idle = false;
    ++member->serial;
    // As a fresh instance would stand: at the position, then under the parent
    // keeping it there.
    found->setLocalScale(member->templateScale);
    found->setLocalRotation(member->templateRotation);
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
    returns_.push_back({ObjectRef(&o), member->serial, world_.time().time + (delay > 0 ? delay : 0)});
}

void ObjectPools::putAway(GameObject& o, PooledObject& member) {
    member.idle = true;
    o.setActive(false);
    if (o.parent()) o.setParent(nullptr, false);
    o.setLocalPosition(kParking);
}

void ObjectPools::afterLateUpdate() {
    const double now = world_.time().time + 1e-6;
    dueScratch_.clear();
    for (std::size_t i = 0; i < returns_.size();) {
        if (returns_[i].due <= now) {
            dueScratch_.push_back(returns_[i]);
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

void ObjectPools::beforeSubtreeDestroyed(GameObject& root) {
    if (pools_.empty()) return; // the scene is going: its instances go with it
    rescueScratch_.clear();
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

void ObjectPools::beforeSceneUnload() {
    // The instances leave with the scene.
    pools_.clear();
    returns_.clear();
}

std::size_t ObjectPools::size(const TemplateRef& t) const {
    const Pool* p = find(t);
    if (!p) return 0;
    std::size_t n = 0;
    for (const ObjectRef& r : p->instances)
        if (r) ++n;
    return n;
}

std::size_t ObjectPools::idleCount(const TemplateRef& t) const {
    const Pool* p = find(t);
    if (!p) return 0;
    std::size_t n = 0;
    for (const ObjectRef& r : p->instances) {
        if (GameObject* o = r.get())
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

GameObject* take(const TemplateRef& t, Vec3 position, GameObject* parent) {
    if (ObjectPools* pools = World::hasCurrent() ? ObjectPools::of(World::current()) : nullptr)
        return pools->take(t, position, parent);
    return instantiate(t, position, parent);
}

void give(GameObject& o, float delay) {
    if (ObjectPools* pools = ObjectPools::of(o.world())) {
        pools->give(o, delay);
    } else {
        o.world().destroy(&o, delay);
    }
}

void reserve(const TemplateRef& t, int count) {
    if (ObjectPools* pools = World::hasCurrent() ? ObjectPools::of(World::current()) : nullptr)
        pools->reserve(t, count);
}

} // namespace pool

} // namespace gb
