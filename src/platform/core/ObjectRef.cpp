#include "platform/core/ObjectRef.h"

#include "platform/core/GameObject.h"

namespace gb {

HandleTable& HandleTable::instance() {
    static HandleTable table;
    return table;
}

HandleId HandleTable::add(void* p) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].ptr = p;
    return {index, slots_[index].generation};
}

void HandleTable::remove(HandleId id) {
    if (id.index == 0 || id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    if (s.generation != id.generation) return;
    s.ptr = nullptr;
    ++s.generation;
    free_.push_back(id.index);
}

ObjectRef::ObjectRef(GameObject* o) : id_(o ? o->handle() : HandleId{}) {}

GameObject* ObjectRef::get() const {
    auto* o = static_cast<GameObject*>(HandleTable::instance().get(id_));
    return o && !o->pendingDestroy() ? o : nullptr;
}

} // namespace gb
