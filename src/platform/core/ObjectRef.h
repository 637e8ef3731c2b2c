#pragma once
// Weak handles to scene objects and components. A handle to something that
// has been removed reads as empty, so a component may keep references to
// other objects without owning them.

#include <cstdint>
#include <vector>

namespace gb {

class GameObject;
class Component;

struct HandleId {
    std::uint32_t index = 0; // 0 is "none"
    std::uint32_t generation = 0;
    constexpr bool operator==(const HandleId&) const = default;
};

// Slot table behind every handle. Lookups are O(1) and allocation-free.
class HandleTable {
public:
    static HandleTable& instance();
    HandleId add(void* p);
    void remove(HandleId id);
    void* get(HandleId id) const {
        if (id.index == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.ptr : nullptr;
    }

private:
    struct Slot {
        void* ptr = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_{Slot{}};
    std::vector<std::uint32_t> free_;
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
