#pragma once
// A template compiled once, from a load of its file that went without a problem: the tree the file
// builds, in the order its objects were made, with each component's fields as they were read.
// Later copies are made from it without reading or checking the file again.

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldImage.h"
#include "platform/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace gb {

class GameObject;
class World;

class Prototype {
public:
    // Captures the tree under `root`, just built and not yet awake. Nothing when some component
    // cannot be copied this way: a reference that leads out of the tree, a type the registry does
    // not make, or a fields() that does not visit the same way twice.
    static std::unique_ptr<Prototype> capture(GameObject& root);

    // A new top-level copy in `world`; call inside a batch, as a load does, so that no component
    // wakes before every reference is set.
    GameObject* instantiate(World& world) const;
    // Lays this state onto `root`, a hidden copy made before, whatever has become of it since:
    // every object's name, tag, layer, flags and transform (the root stays hidden) and every
    // component's enabled flag and fields, as instantiate() would leave them. Components the root
    // gained after it was made (a pool's mark) are left as they are. False, and nothing changed,
    // when the tree no longer has the shape it was made with.
    bool reapply(GameObject& root) const;
    int objectCount() const { return static_cast<int>(nodes_.size()); }

private:
    struct Node {
        std::string name, tag, templateName; // a nested template's root keeps its name
        int layer = 0;
        bool active = true, keepAlive = false;
        Vec3 position, scale{1, 1, 1};
        float rotation = 0;
        int parent = -1;
        int components = 0; // how many of the parts, in order, are this object's
        int children = 0;
    };
    struct Part {
        ComponentRegistry::Factory make = nullptr;
        std::string_view type; // its registered name
        bool enabled = true;
        FieldImage fields;
    };

    // Collects the tree under `root` in the order of the nodes, false when it differs from them.
    bool matches(GameObject& root) const;

    std::vector<Node> nodes_;
    std::vector<Part> parts_;
    // Reused by every copy (copies of one prototype never nest: nothing runs while one is made).
    mutable std::vector<GameObject*> objects_;
    mutable std::vector<Component*> components_;
};

} // namespace gb
