#pragma once
// A behaviour attached to a scene object. The world calls the life-cycle
// operations: awake (created), onEnable, start (before its first frame),
// update (every frame), fixedUpdate (every physics step), lateUpdate (after
// every frame), onDisable, onDestroy; physics calls the contact operations.

#include "platform/core/Message.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Routine.h"

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gb {

class GameObject;
class Fields;
class Collider2D;
struct Collision2D;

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

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    HandleId handle_{};
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool enabledCalled_ = false; // onEnable ran without a matching onDisable
    std::vector<std::pair<std::string, std::function<void(const MessageArg&)>>> handlers_;
};

// Declares the type name of a component class.
#define GB_COMPONENT(Type)                                                                                   \
public:                                                                                                      \
    static constexpr std::string_view kTypeName = #Type;                                                     \
    std::string_view typeName() const override {                                                             \
        return kTypeName;                                                                                    \
    }

} // namespace gb
