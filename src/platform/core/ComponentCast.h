#pragma once
// dynamic_cast from Component to another class of a component (or an interface it implements),
// remembered per type: whether a component is a T, and where its T part lies, depend on its
// class alone, so the cast is worked out once for each class and then looked up. Lookups are
// every frame (getComponent, finding objects by type, contacts), casts of the same few classes.

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace gb {

class Component;

namespace detail {
// One cache per target type T: for each most-derived class seen, the distance from its Component
// part to its T part, or none. The engine runs on one thread.
template <class T> struct CastCache {
    struct Entry {
        const std::type_info* type;
        std::ptrdiff_t offset; // kNone: not a T
    };
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    static std::vector<Entry>& entries() {
        static std::vector<Entry> e;
        return e;
    }
};
} // namespace detail

template <class T> T* componentCast(Component* c) {
    if (!c) return nullptr;
    using Cache = detail::CastCache<T>;
    const std::type_info* type = &typeid(*c);
    auto& entries = Cache::entries();
    for (const auto& e : entries) {
        if (e.type == type) {
            return e.offset == Cache::kNone ? nullptr
                                            : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset);
        }
    }
    T* t = dynamic_cast<T*>(c);
    entries.push_back({type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : Cache::kNone});
    return t;
}

template <class T> const T* componentCast(const Component* c) {
    return componentCast<T>(const_cast<Component*>(c));
}

} // namespace gb
