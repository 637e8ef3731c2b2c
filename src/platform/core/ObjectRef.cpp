/*
 * Turns a stored handle back into an object pointer through one shared table, reading an object
 * already marked for destruction as gone.
 */
#include "platform/core/ObjectRef.h"

#include "platform/core/GameObject.h"

namespace gb {

HandleTable& HandleTable::instance() {
    static HandleTable table;
    return table;
}

ObjectRef::ObjectRef(GameObject* o) : id_(o ? o->handle() : HandleId{}) {}

GameObject* ObjectRef::get() const {
    auto* o = static_cast<GameObject*>(HandleTable::instance().get(id_));
    return o && !o->pendingDestroy() ? o : nullptr;
}

} // namespace gb
