/*
 * Both walks start at the object itself and climb its parents on every call, caching nothing. With
 * no enabled group on the way, the results are 1 and true.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace gb {

float groupAlpha(const GameObject& o) {
    float a = 1;
    for (const GameObject* p = &o; p; p = p->parent())
        if (const CanvasGroup* g = p->getComponent<CanvasGroup>(); g && g->enabled()) a *= g->alpha;
    return a;
}

bool groupInteractable(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent()) {
        if (const CanvasGroup* g = p->getComponent<CanvasGroup>(); g && g->enabled() && !g->interactable)
            return false;
    }
    return true;
}

} // namespace gb
