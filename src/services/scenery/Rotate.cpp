#include "services/scenery/Rotate.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace gb {

void Rotate::fields(Fields& f) {
    f("speed", speed)("chieu", chieu)("z", z);
}

void Rotate::fixedUpdate() {
    z += GameTime::kFixedStep * speed * chieu;
    // The object's own world rotation, whatever its parent's.
    GameObject& o = gameObject();
    o.setLocalRotation(z - (o.parent() ? o.parent()->rotation() : 0.f));
}

} // namespace gb
