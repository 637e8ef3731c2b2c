/*
 * Keeps a tree of scene objects, in which an object is owned by its parent's child list or, at the
 * top level, by the world. World poses are cached: a move marks the subtree stale, and the next
 * read rebuilds a pose from its parent's. Showing, hiding or reparenting an object first works out
 * whether its effective state changes, and only then has the world switch the components below it.
 */
#include "platform/core/GameObject.h"

#include "platform/core/World.h"

#include <charconv>

namespace gb {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    handle_ = HandleTable::instance().add(this);
}

GameObject::~GameObject() {
    // Children go first, then our components, so a component never outlives its object.
    children_.clear();
    components_.clear();
    // The handle goes last, so it stays registered while the children and components are torn
    // down.
    HandleTable::instance().remove(handle_);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Under a hidden parent only the flag changes. The components follow when that parent is shown
    // and propagateActive finds this flag on.
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = active;
    if (parentActive) propagateActive(active);
}

void GameObject::propagateActive(bool nowActive) {
    // Only objects whose own flag is on change state with their parent.
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (nowActive) {
            world_->activateComponent(*c);
        } else {
            world_->deactivateComponent(*c);
        }
    }
    for (const auto& ch : children_)
        if (ch->activeSelf_) ch->propagateActive(nowActive);
}

void GameObject::updateWorldPose() const {
    const Affine2 local = Affine2::trs(localPos_.xy(), localRot_, {localScale_.x, localScale_.y});
    if (parent_) {
        // Asking for the parent's pose refreshes it first, so a current object never sits below a
        // stale one. invalidateWorld relies on this when it stops at a stale object.
        const WorldPose& up = parent_->worldPose();
        pose_.matrix = up.matrix * local;
        pose_.z = localPos_.z + up.z;
        pose_.rotation = localRot_ + up.rotation;
        pose_.scale = {localScale_.x * up.scale.x, localScale_.y * up.scale.y};
    } else {
        pose_ = {local, localPos_.z, localRot_, {localScale_.x, localScale_.y}};
    }
    poseStale_ = false;
}

void GameObject::invalidateWorld() {
    if (poseStale_) return;
    poseStale_ = true;
    for (const auto& ch : children_)
        ch->invalidateWorld();
}

void GameObject::setPosition(Vec3 p) {
    if (!parent_) {
        setLocalPosition(p);
        return;
    }
    const WorldPose& up = parent_->worldPose();
    // Depth only adds along the chain, so subtraction undoes it: world z 5 under a parent at z 2
    // gives local z 3.
    setLocalPosition({up.matrix.inverse().apply(p.xy()), p.z - up.z});
}

void GameObject::setParent(GameObject* newParent, bool keepWorld) {
    // A parent from this object's own subtree would close a cycle, and the walks up the parent
    // chain would not end.
    if (newParent == parent_ || newParent == this || (newParent && newParent->isDescendantOf(this))) return;
    // Read before detaching, because these values come from the old parent chain.
    const Vec3 worldPos = position();
    const Vec2 worldScale = lossyScale();
    const float worldRot = rotation();
    const bool wasActive = activeInHierarchy();

    // Owns the object between the two lists, so erasing its old slot does not delete it during
    // this call.
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it) {
            if (it->get() == this) {
                self = std::move(*it);
                siblings.erase(it);
                break;
            }
        }
    } else {
        self = world_->releaseRoot(this);
    }
    parent_ = newParent;
    invalidateWorld();
    if (newParent) {
        newParent->children_.push_back(std::move(self));
    } else {
        world_->adoptRoot(std::move(self));
    }

    if (keepWorld) {
        setPosition(worldPos);
        // Scale is divided per axis: world scale 6 under a parent scaled by 2 becomes 3 locally.
        // Where the parent's scale is zero, the world scale is used as it is.
        const Vec2 ps = newParent ? newParent->lossyScale() : Vec2{1, 1};
        localScale_.x = ps.x != 0 ? worldScale.x / ps.x : worldScale.x;
        localScale_.y = ps.y != 0 ? worldScale.y / ps.y : worldScale.y;
        // Its world values are stale since it moved under its new parent.
        localRot_ = worldRot - (newParent ? newParent->rotation() : 0.f);
    }
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && activeSelf_) propagateActive(nowActive);
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name && !c->pendingDestroy_) return c.get();
    return nullptr;
}

GameObject* GameObject::findDescendant(std::string_view name) const {
    std::vector<const GameObject*> queue{this};
    // Indexing survives push_back moving the queue's storage. Nearer levels come first, so a
    // shallow match wins over a deep one.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const GameObject* o = queue[i];
        if (o->name_ == name && !o->pendingDestroy_) return const_cast<GameObject*>(o);
        for (const auto& ch : o->children_)
            queue.push_back(ch.get());
    }
    return nullptr;
}

GameObject* GameObject::findPath(std::string_view path) const {
    const GameObject* o = this;
    while (!path.empty() && o) {
        const auto slash = path.find('/');
        const std::string_view seg = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (seg.empty() || seg == ".") continue;
        if (seg == "..") {
            o = o->parent_;
            continue;
        }
        std::size_t idx = 0;
        // Only a segment that is a number from end to end is an index: "2" means child(2), while
        // "2a" is looked up by name.
        const auto [ptr, ec] = std::from_chars(seg.data(), seg.data() + seg.size(), idx);
        if (ec == std::errc{} && ptr == seg.data() + seg.size()) {
            o = o->child(idx);
        } else {
            o = o->findChild(seg);
        }
    }
    return const_cast<GameObject*>(o);
}

bool GameObject::isDescendantOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

Component* GameObject::addComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->contactCallbacks_ = raw->contactCallbacksOverridden();
    contactCallbacks_ |= raw->contactCallbacks_;
    components_.push_back(std::move(c));
    // Registered last, once the owner, the callback bits and the ownership are in place.
    world_->registerComponent(raw);
    return raw;
}

bool GameObject::sendMessage(std::string_view message, const MessageArg& arg) {
    if (pendingDestroy_ || !activeInHierarchy()) return false;
    bool any = false;
    // Indexing: a handler may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // The |= does not short-circuit, so later components still get the message after one has
        // answered.
        if (!c->destroyed_) any |= c->receiveMessage(message, arg);
    }
    return any;
}

void GameObject::collectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (const auto& ch : children_)
        ch->collectSubtree(out);
}

} // namespace gb
