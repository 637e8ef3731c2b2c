#pragma once
// A behaviour attached to a scene object. The world calls the life-cycle
// operations: awake (created), onEnable, start (before its first frame),
// update (every frame), fixedUpdate (every physics step), lateUpdate (after
// every frame), onDisable, onDestroy; physics calls the contact operations.

#include "platform/core/Message.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace gb {

class GameObject;
class Fields;
class Collider2D;
struct Collision2D;

// The contact callbacks a component type answers, so that contacts skip the components that
// answer none of them.
enum ContactCallback : std::uint8_t {
    kTriggerEnter = 1,
    kTriggerExit = 2,
    kCollisionEnter = 4,
    kCollisionExit = 8,
    kAnyContact = 15,
};

// The frame operations a component type overrides, so that each frame calls only the components
// with something to do in it.
enum FrameCallback : std::uint8_t {
    kUpdate = 1,
    kFixedUpdate = 2,
    kLateUpdate = 4,
    kAnyFrameCallback = 7,
};

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The registered type name ("EnemyWalk"), used by scene files and dumps.
    virtual std::string_view typeName() const = 0;

    GameObject& gameObject() const { return *owner_; }
    HandleId handle() const { return handle_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }

    // Life cycle.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Physics contacts, delivered to the components of both objects.
    virtual void onTriggerEnter(Collider2D& /*other*/) {}
    virtual void onTriggerExit(Collider2D& /*other*/) {}
    virtual void onCollisionEnter(const Collision2D& /*c*/) {}
    virtual void onCollisionExit(const Collision2D& /*c*/) {}
    // The ContactCallback bits of the ones this type overrides (GB_COMPONENT fills it in; a class
    // without it hears every contact).
    virtual std::uint8_t contactCallbacksOverridden() const { return kAnyContact; }
    std::uint8_t contactCallbacks() const { return contactCallbacks_; }
    // The FrameCallback bits of the ones this type overrides (GB_COMPONENT fills it in; a class
    // without it is called in every pass).
    virtual std::uint8_t frameCallbacksOverridden() const { return kAnyFrameCallback; }

    // Fields read from scene files and written to scene dumps (one visitor
    // serves both).
    virtual void fields(Fields& /*f*/) {}
    // Extra top-level entries of this object in a scene dump (widgets).
    virtual void dumpExtra(nlohmann::json& /*object*/) const {}

    // Named messages this component answers (see GameObject::sendMessage).
    void onMessage(std::string name, std::function<void(const MessageArg&)> handler);
    void onMessage(std::string name, std::function<void()> handler);
    bool receiveMessage(std::string_view name, const MessageArg& arg = {});

    // Timed routines, owned by this component: they stop when it is disabled
    // or destroyed.
    RoutineHandle startRoutine(Routine r);
    void stopRoutine(RoutineHandle h);
    void stopAllRoutines();

    // Delayed call of one of this component's messages, in game time.
    void invoke(std::string_view message, float delaySeconds);
    void cancelInvoke(std::string_view message = {});

    template <class T> ComponentRef<T> refAs(T* self) const { return ComponentRef<T>(self, handle_); }

protected:
    // start() runs again on the first frame after the next enable, as on a
    // fresh instance's first frame (for an instance a pool shows again).
    void startAgainWhenEnabled() { started_ = false; }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    HandleId handle_{};
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool enabledCalled_ = false;                  // onEnable ran without a matching onDisable
    std::uint8_t contactCallbacks_ = kAnyContact; // taken from the type once it is on an object
    std::vector<std::pair<std::string, std::function<void(const MessageArg&)>>> handlers_;
};

// The ContactCallback bits of the contact callbacks T (or a base between it and Component)
// overrides.
template <class T> constexpr std::uint8_t contactCallbacksOf() {
    std::uint8_t bits = 0;
    if (!std::is_same_v<decltype(&T::onTriggerEnter), void (Component::*)(Collider2D&)>)
        bits |= kTriggerEnter;
    if (!std::is_same_v<decltype(&T::onTriggerExit), void (Component::*)(Collider2D&)>) bits |= kTriggerExit;
    if (!std::is_same_v<decltype(&T::onCollisionEnter), void (Component::*)(const Collision2D&)>)
        bits |= kCollisionEnter;
    if (!std::is_same_v<decltype(&T::onCollisionExit), void (Component::*)(const Collision2D&)>)
        bits |= kCollisionExit;
    return bits;
}

// The FrameCallback bits of the frame operations whose member pointers are given (taken in the
// class itself, so that one it overrides privately counts too): those not Component's own.
template <class U, class F, class L> constexpr std::uint8_t frameCallbacksOf(U, F, L) {
    using Own = void (Component::*)();
    return static_cast<std::uint8_t>((std::is_same_v<U, Own> ? 0 : kUpdate) |
                                     (std::is_same_v<F, Own> ? 0 : kFixedUpdate) |
                                     (std::is_same_v<L, Own> ? 0 : kLateUpdate));
}

// Declares the type name of a component class (and which contact callbacks and frame operations
// it answers).
#define GB_COMPONENT(Type)                                                                                   \
public:                                                                                                      \
    static constexpr std::string_view kTypeName = #Type;                                                     \
    std::string_view typeName() const override {                                                             \
        return kTypeName;                                                                                    \
    }                                                                                                        \
    std::uint8_t contactCallbacksOverridden() const override {                                               \
        return ::gb::contactCallbacksOf<Type>();                                                             \
    }                                                                                                        \
    std::uint8_t frameCallbacksOverridden() const override {                                                 \
        return ::gb::frameCallbacksOf(&Type::update, &Type::fixedUpdate, &Type::lateUpdate);                 \
    }

} // namespace gb
