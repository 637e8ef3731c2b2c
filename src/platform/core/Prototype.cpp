/*
 * Records a built object tree as flat lists and replays them, to make new copies or to reset an
 * old one. capture() walks the tree parent first and saves one node per object and one part per
 * component. The other methods walk those lists in the same order with a running part index, so
 * the order must not change between them. objects_ and components_ are scratch lists refilled by
 * each instantiate() or reapply(), and are handed to Fields as a TreeIndex in that same order.
 */
#include "platform/core/Prototype.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <typeinfo>

namespace gb {
namespace {

// Objects in the order a load makes them: each one, then the trees of its children in turn.
void collect(GameObject& o, std::vector<GameObject*>& objects, std::vector<Component*>& components) {
    objects.push_back(&o);
    for (const auto& c : o.components())
        components.push_back(c.get());
    for (const auto& ch : o.children())
        collect(*ch, objects, components);
}

} // namespace

std::unique_ptr<Prototype> Prototype::capture(GameObject& root) {
    auto p = std::unique_ptr<Prototype>(new Prototype);
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    collect(root, objects, components);
    const TreeIndex tree{objects, components};
    for (GameObject* o : objects) {
        Node n;
        n.name = o->name();
        n.tag = o->tag();
        n.templateName = o->templateName();
        n.layer = o->layer();
        n.active = o->activeSelf();
        n.keepAlive = o->keepAlive();
        n.position = o->localPosition();
        n.rotation = o->localRotation();
        n.scale = o->localScale();
        // collect() lists a parent before its children, so this index is smaller than the node's
        // own and instantiate() finds the parent already made. A root with children A and B, where
        // A has one child, gives the parents -1, 0, 1, 0.
        n.parent = o->parent() ? tree.objectAt(o->parent()) : -1;
        n.components = static_cast<int>(o->components().size());
        n.children = static_cast<int>(o->children().size());
        p->nodes_.push_back(std::move(n));
        for (const auto& c : o->components()) {
            Part part;
            part.make = ComponentRegistry::instance().find(c->typeName());
            part.enabled = c->enabled();
            if (!part.make) return nullptr;
            Fields capture = Fields::capturing(part.fields, tree);
            c->fields(capture);
            if (!part.fields.complete()) return nullptr;
            // A trial copy: the same type, every slot taken in order.
            const std::unique_ptr<Component> trial = part.make();
            const Component& made = *trial;
            const Component& built = *c;
            if (typeid(made) != typeid(built)) return nullptr;
            part.type = made.typeName();
            Fields apply = Fields::applying(part.fields, tree);
            // Replays the record on the trial copy. Unless every recorded slot is used the whole
            // capture is given up, because instantiate() and reapply() apply fields without
            // looking at the result.
            trial->fields(apply);
            if (apply.applyFailed() || apply.slotsApplied() != part.fields.size()) return nullptr;
            p->parts_.push_back(std::move(part));
        }
    }
    // Sized here so that filling the lists, one entry per node and per part, does not have to grow
    // them.
    p->objects_.reserve(p->nodes_.size());
    p->components_.reserve(p->parts_.size());
    return p;
}

GameObject* Prototype::instantiate(World& world) const {
    objects_.clear();
    components_.clear();
    std::size_t part = 0;
    for (const Node& n : nodes_) {
        GameObject* o = world.createObject(
            n.name, n.parent >= 0 ? objects_[static_cast<std::size_t>(n.parent)] : nullptr);
        if (!o->compareTag(n.tag)) o->setTag(n.tag);
        if (!n.templateName.empty()) o->setTemplateName(n.templateName);
        o->setLayer(n.layer);
        o->setLocalPosition(n.position);
        o->setLocalRotation(n.rotation);
        o->setLocalScale(n.scale);
        o->setKeepAlive(n.keepAlive);
        o->setActive(n.active);
        // One component more for the mark a pool puts on its instances.
        o->reserve(static_cast<std::size_t>(n.components) + 1, static_cast<std::size_t>(n.children));
        objects_.push_back(o);
        // part is not reset between nodes, as parts_ is one flat list: with component counts 2, 0
        // and 1, the third node takes parts_[2].
        for (int i = 0; i < n.components; ++i, ++part) {
            std::unique_ptr<Component> c = parts_[part].make();
            c->setEnabled(parts_[part].enabled);
            components_.push_back(o->addComponent(std::move(c)));
        }
    }
    // Fields once every object and component is there: references may point anywhere in the tree.
    const TreeIndex tree{objects_, components_};
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        Fields apply = Fields::applying(parts_[i].fields, tree);
        components_[i]->fields(apply);
    }
    return objects_.empty() ? nullptr : objects_.front();
}

bool Prototype::matches(GameObject& root) const {
    objects_.clear();
    components_.clear();
    collect(root, objects_, components_);
    if (objects_.size() != nodes_.size()) return false;
    // collect() also picked up components the root gained later. The list is rebuilt from the
    // recorded ones alone, so that components_[i] pairs with parts_[i] again.
    components_.clear();
    std::size_t part = 0;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        const GameObject& o = *objects_[i];
        const std::size_t count = static_cast<std::size_t>(n.components);
        // Only the root (i == 0) may hold more components than recorded: with 2 recorded, 3 on the
        // root pass and 3 on a child fail.
        if (o.childCount() != static_cast<std::size_t>(n.children) || o.components().size() < count ||
            (i > 0 && o.components().size() != count) ||
            (n.parent >= 0 && o.parent() != objects_[static_cast<std::size_t>(n.parent)]))
            return false;
        for (std::size_t c = 0; c < count; ++c, ++part) {
            Component* made = o.components()[c].get();
            if (made->destroyed() || made->typeName() != parts_[part].type) return false;
            components_.push_back(made);
        }
    }
    return true;
}

bool Prototype::reapply(GameObject& root) const {
    // matches() runs before the first write and leaves objects_ and components_ filled for the
    // loops below, so nothing may clear them in between.
    if (root.activeSelf() || !matches(root)) return false;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        GameObject& o = *objects_[i];
        if (o.name() != n.name) o.setName(n.name);
        if (!o.compareTag(n.tag)) o.setTag(n.tag);
        if (o.templateName() != n.templateName) o.setTemplateName(n.templateName);
        o.setLayer(n.layer);
        o.setLocalPosition(n.position);
        o.setLocalRotation(n.rotation);
        o.setLocalScale(n.scale);
        o.setKeepAlive(n.keepAlive);
        if (i > 0) o.setActive(n.active);
    }
    const TreeIndex tree{objects_, components_};
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        components_[i]->setEnabled(parts_[i].enabled);
        Fields apply = Fields::applying(parts_[i].fields, tree);
        components_[i]->fields(apply);
    }
    return true;
}

} // namespace gb
