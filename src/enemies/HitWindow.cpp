/*
 * Checks the skeleton's track 0 after the frame's updates and switches its own collider to match;
 * the skeleton is looked up once, at start, from the parent upward.
 */
#include "enemies/HitWindow.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/scene2d/SkeletonAnimation.h"

namespace gb {

void HitWindow::fields(Fields& f) {
    f("animation", animation)("from", from)("to", to);
}

void HitWindow::start() {
    if (GameObject* up = gameObject().parent())
        if (auto* s = up->getComponentInParent<SkeletonAnimation>()) skeleton_ = s->refAs(s);
}

void HitWindow::lateUpdate() {
    // Closed is the default, so no skeleton or an empty track shuts the volume.
    bool open = false;
    if (const SkeletonAnimation* s = skeleton_.get()) {
        if (const TrackEntry* e = s->current(0))
            open = e->name() == animation && e->trackTime() >= from && e->trackTime() <= to;
    }
    if (auto* volume = gameObject().getComponent<Collider2D>(); volume && volume->enabled() != open)
        volume->setEnabled(open);
}

} // namespace gb
