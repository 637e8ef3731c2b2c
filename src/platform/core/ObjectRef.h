#pragma once
// Weak handles to scene objects and components. A handle to something that
// has been removed reads as empty, so a component may keep references to
// other objects without owning them.

#include "platform/core/SlotPool.h"

#include <cstdint>

namespace gb {

class GameObject;
class Component;

using HandleId = SlotId;

// Slot table behind every handle. Lookups are O(1) and allocation-free.
class HandleTable {
public:
    static HandleTable& instance();
    HandleId add(void* p) { return slots_.take(p); }
    void remove(HandleId id) { slots_.release(id); }
    void* get(HandleId id) const {
        void* const* p = slots_.get(id);
        return p ? *p : nullptr;
    }

private:
    SlotPool<void*> slots_;
};

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* o); // NOLINT(google-explicit-constructor): handles stand in for pointers
    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    GameObject& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& o) const { return id_ == o.id_; }
    HandleId id() const { return id_; }

private:
    HandleId id_{};
};

// A typed handle to one component (or to an interface a component implements).
// The owning component's handle decides whether it is still alive.
template <class T> class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* c, HandleId owner) : ptr_(c), id_(owner) {}
    T* get() const { return HandleTable::instance().get(id_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* ptr_ = nullptr;
    HandleId id_{};
};

} // namespace gb
