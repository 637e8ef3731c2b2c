/*
 * Turns object references into positions in one tree's object list, and positions back into
 * references to whichever tree is given when writing.
 */
#include "platform/core/FieldImage.h"

#include <algorithm>

namespace gb {

int TreeIndex::objectAt(const GameObject* o) const {
    const auto it = std::find(objects.begin(), objects.end(), o);
    return it == objects.end() ? -1 : static_cast<int>(it - objects.begin());
}

int TreeIndex::componentAt(const Component* c) const {
    const auto it = std::find(components.begin(), components.end(), c);
    return it == components.end() ? -1 : static_cast<int>(it - components.begin());
}

std::unique_ptr<FieldImage::Slot> FieldImage::slotOf(const ObjectRef& r, const TreeIndex& tree) {
    int at = -1;
    if (GameObject* o = r.get()) {
        at = tree.objectAt(o);
        // An empty reference also becomes -1 but leaves the image complete.
        if (at < 0) markIncomplete();
    }
    return std::make_unique<Object>(at);
}

void FieldImage::Object::writeTo(void* target, const TreeIndex& tree) const {
    auto& ref = *static_cast<ObjectRef*>(target);
    // With -1, or a position past the end, the target is cleared instead of keeping its former
    // object.
    ref = at >= 0 && static_cast<std::size_t>(at) < tree.objects.size()
              ? ObjectRef(tree.objects[static_cast<std::size_t>(at)])
              : ObjectRef{};
}

} // namespace gb
