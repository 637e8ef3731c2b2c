#pragma once
// A scene object: a name, a tag, a layer, a transform, children and
// components. Objects are owned by their parent (or by the world for top-level
// objects); everybody else holds an ObjectRef.

#include "platform/core/Math.h"
#include "platform/core/Message.h"
#include "platform/core/ObjectRef.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

class Component;
class World;

class GameObject {
public:
    explicit GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return *world_; }
    HandleId handle() const { return handle_; }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    // The template this object was built from, if it is a template's root
    // (a list can make more cells like a pattern cell; a flier copies its
    // dive marker).
    const std::string& templateName() const { return template_; }
    void setTemplateName(std::string t) { template_ = std::move(t); }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    // Show and hide. Hiding an object disables every component below it.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Active, and neither it nor any object above it is being removed: what a search of the
    // world meets.
    bool activeAndNotRemoved() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (!o->activeSelf_ || o->pendingDestroy_) return false;
        return true;
    }
    void setActive(bool active);

    // Kept across scene loads (only top-level objects can be).
    bool keepAlive() const { return keepAlive_; }
    void setKeepAlive(bool k) { keepAlive_ = k; }
    bool pendingDestroy() const { return pendingDestroy_; }

    // Transform: local position, rotation about the view axis in degrees,
    // local scale. World values compose the parent chain; they are kept until
    // this object or one above it moves.
    Vec3 localPosition() const { return localPos_; }
    void setLocalPosition(Vec3 p) {
        if (p == localPos_) return;
        localPos_ = p;
        invalidateWorld();
    }
    float localRotation() const { return localRot_; }
    void setLocalRotation(float deg) {
        if (deg == localRot_) return;
        localRot_ = deg;
        invalidateWorld();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        if (s == localScale_) return;
        localScale_ = s;
        invalidateWorld();
    }

    Vec3 position() const {
        const WorldPose& w = worldPose();
        return {w.matrix.tx, w.matrix.ty, w.z};
    }
    void setPosition(Vec3 p);
    float rotation() const { return worldPose().rotation; }
    Vec2 lossyScale() const { return worldPose().scale; }
    const Affine2& worldMatrix() const { return worldPose().matrix; }
    // Moves by a world-space offset.
    void translate(Vec3 d) { setPosition(position() + d); }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    // keepWorld: keep the world position (and approximately scale) under the new parent.
    void setParent(GameObject* newParent, bool keepWorld = true);
    std::span<const std::unique_ptr<GameObject>> children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    GameObject* findChild(std::string_view name) const;
    // Breadth-first search of this object and everything below it.
    GameObject* findDescendant(std::string_view name) const;
    // "a/b/2": each segment a child name or index, starting from this object.
    GameObject* findPath(std::string_view path) const;
    bool isDescendantOf(const GameObject* ancestor) const;

    // Components.
    template <class T, class... Args> T* addComponent(Args&&... args);
    Component* addComponent(std::unique_ptr<Component> c);
    // Room for this many components and children, so building a known tree grows no list.
    void reserve(std::size_t components, std::size_t children) {
        components_.reserve(components);
        children_.reserve(children);
    }
    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;
    template <class T> void getComponents(std::vector<T*>& out) const;
    std::span<const std::unique_ptr<Component>> components() const { return components_; }
    // The contact callbacks any of its components answers (see ContactCallback).
    std::uint8_t contactCallbacks() const { return contactCallbacks_; }

    // A named message to every component of this object that answers it.
    // Returns whether any did.
    bool sendMessage(std::string_view message, const MessageArg& arg = {});

private:
    friend class World;
    // The world values of the transform, made from the parent's when asked for after a change.
    struct WorldPose {
        Affine2 matrix;
        float z = 0, rotation = 0;
        Vec2 scale{1, 1};
    };
    const WorldPose& worldPose() const {
        if (poseStale_) updateWorldPose();
        return pose_;
    }
    void updateWorldPose() const;
    // This object and everything below it: world values to be made again. An object whose values
    // are stale has stale ones below it too, so the walk stops there.
    void invalidateWorld();
    void propagateActive(bool nowActive);
    void collectSubtree(std::vector<GameObject*>& out);

    World* world_;
    HandleId handle_{};
    std::string name_;
    std::string tag_ = "Untagged";
    std::string template_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool keepAlive_ = false;
    bool pendingDestroy_ = false;
    std::uint8_t contactCallbacks_ = 0;
    Vec3 localPos_{};
    float localRot_ = 0;
    Vec3 localScale_{1, 1, 1};
    GameObject* parent_ = nullptr;
    mutable WorldPose pose_;
    mutable bool poseStale_ = true;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace gb

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"

namespace gb {

template <class T, class... Args> T* GameObject::addComponent(Args&&... args) {
    return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T> T* GameObject::getComponent() const {
    for (const auto& c : components_) {
        if (!c->destroyed())
            if (auto* t = componentCast<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (const auto& ch : children_)
        if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <class T> void GameObject::getComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (!c->destroyed())
            if (auto* t = componentCast<T>(c.get())) out.push_back(t);
    }
}

} // namespace gb
