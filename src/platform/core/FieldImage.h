#pragma once
// What one component holds once its fields have been read from a file, kept so that later copies
// of a template take it without reading the file again (see Prototype).
//
// The Fields visitor fills an image from a component (capture) and writes it into a new one
// (apply): every field the component's fields() visits becomes one slot, in visiting order.
// References to objects and components of the template's own tree are kept as places in it, so
// a copy's references point into the copy.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace gb {

class Component;
class GameObject;

// The objects and components of one tree, in the order they were made.
struct TreeIndex {
    std::span<GameObject* const> objects;
    std::span<Component* const> components;

    int objectAt(const GameObject* o) const;
    int componentAt(const Component* c) const;
};

class FieldImage {
public:
    // Capturing: references that lead out of the tree cannot be kept as places in it.
    bool complete() const { return complete_; }
    void markIncomplete() { complete_ = false; }
    std::size_t size() const { return slots_.size(); }

    template <class T> void capture(const T& value, const TreeIndex& tree);
    // Applying: writes slot `at` into `value` and moves on; false (and nothing written) when the
    // slot holds another kind of value than the field, which is a fields() that does not visit
    // the same way twice.
    template <class T> bool apply(std::size_t& at, T& value, const TreeIndex& tree) const;

    // The length of a list of records (their fields follow as slots of their own).
    void captureCount(std::size_t n) { capture(n, TreeIndex{}); }
    bool applyCount(std::size_t& at, std::size_t& n) const { return apply(at, n, TreeIndex{}); }

private:
    struct Slot {
        const void* kind;
        explicit Slot(const void* k) : kind(k) {}
        virtual ~Slot() = default;
        // `target` is the field, of the type the slot was captured from.
        virtual void writeTo(void* target, const TreeIndex& tree) const = 0;
    };
    template <class T> static const void* kindOf() {
        static const char tag = 0;
        return &tag;
    }

    template <class T> struct Value final : Slot {
        T value;
        explicit Value(const T& v) : Slot(kindOf<T>()), value(v) {}
        void writeTo(void* target, const TreeIndex&) const override { *static_cast<T*>(target) = value; }
    };
    struct Object final : Slot {
        int at;
        explicit Object(int i) : Slot(kindOf<ObjectRef>()), at(i) {}
        void writeTo(void* target, const TreeIndex& tree) const override;
    };
    template <class T> struct ComponentOf final : Slot {
        int at;
        explicit ComponentOf(int i) : Slot(kindOf<ComponentRef<T>>()), at(i) {}
        void writeTo(void* target, const TreeIndex& tree) const override;
    };
    template <class R> struct List final : Slot {
        std::vector<std::unique_ptr<Slot>> items;
        List() : Slot(kindOf<std::vector<R>>()) {}
        void writeTo(void* target, const TreeIndex& tree) const override {
            auto& v = *static_cast<std::vector<R>*>(target);
            v.resize(items.size());
            for (std::size_t i = 0; i < items.size(); ++i)
                items[i]->writeTo(&v[i], tree);
        }
    };

    template <class T> struct IsReference : std::is_same<T, ObjectRef> {};
    template <class T> struct IsReference<ComponentRef<T>> : std::true_type {};
    template <class T> struct IsReference<std::vector<T>> : IsReference<T> {};

    std::unique_ptr<Slot> slotOf(const ObjectRef& r, const TreeIndex& tree);
    template <class T> std::unique_ptr<Slot> slotOf(const ComponentRef<T>& r, const TreeIndex& tree);
    template <class T> std::unique_ptr<Slot> slotOf(const std::vector<T>& v, const TreeIndex& tree);
    template <class T> std::unique_ptr<Slot> slotOf(const T& v, const TreeIndex&) {
        return std::make_unique<Value<T>>(v);
    }

    std::vector<std::unique_ptr<Slot>> slots_;
    bool complete_ = true;
};

template <class T> void FieldImage::capture(const T& value, const TreeIndex& tree) {
    slots_.push_back(slotOf(value, tree));
}

template <class T> bool FieldImage::apply(std::size_t& at, T& value, const TreeIndex& tree) const {
    if (at >= slots_.size() || slots_[at]->kind != kindOf<T>()) return false;
    slots_[at++]->writeTo(&value, tree);
    return true;
}

template <class T>
std::unique_ptr<FieldImage::Slot> FieldImage::slotOf(const ComponentRef<T>& r, const TreeIndex& tree) {
    int at = -1;
    if (T* t = r.get()) {
        at = tree.componentAt(dynamic_cast<Component*>(t));
        if (at < 0) markIncomplete();
    }
    return std::make_unique<ComponentOf<T>>(at);
}

template <class T>
std::unique_ptr<FieldImage::Slot> FieldImage::slotOf(const std::vector<T>& v, const TreeIndex& tree) {
    if constexpr (IsReference<T>::value) {
        auto list = std::make_unique<List<T>>();
        for (const T& item : v)
            list->items.push_back(slotOf(item, tree));
        return list;
    } else {
        return std::make_unique<Value<std::vector<T>>>(v);
    }
}

template <class T> void FieldImage::ComponentOf<T>::writeTo(void* target, const TreeIndex& tree) const {
    auto& ref = *static_cast<ComponentRef<T>*>(target);
    if (at < 0 || static_cast<std::size_t>(at) >= tree.components.size()) {
        ref = {};
        return;
    }
    Component* c = tree.components[static_cast<std::size_t>(at)];
    ref = ComponentRef<T>(dynamic_cast<T*>(c), c->handle());
}

} // namespace gb
