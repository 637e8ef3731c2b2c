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
    int objectCount() const { return static_cast<int>(nodes_.size()); }

private:
    struct Node {
        std::string name, tag;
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
        bool enabled = true;
        FieldImage fields;
    };

    std::vector<Node> nodes_;
    std::vector<Part> parts_;
    // Reused by every copy (copies of one prototype never nest: nothing runs while one is made).
    mutable std::vector<GameObject*> objects_;
    mutable std::vector<Component*> components_;
};

} // namespace gb
