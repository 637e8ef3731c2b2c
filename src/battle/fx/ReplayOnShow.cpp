/*
 * Walks the object's whole subtree on enable and restarts the particle systems it finds, clearing
 * them first so that no particles linger from the previous showing.
 */
#include "battle/fx/ReplayOnShow.h"

#include "platform/core/GameObject.h"
#include "platform/scene2d/ParticleSystem.h"

namespace gb {
namespace {

void replay(GameObject& o) {
    for (const auto& c : o.components()) {
        auto* p = dynamic_cast<ParticleSystem*>(c.get());
        if (!p || p->destroyed()) continue;
        p->clear();
        p->stop();
        p->play();
    }
    for (const auto& ch : o.children())
        replay(*ch);
}

} // namespace

void ReplayOnShow::onEnable() {
    replay(gameObject());
}

} // namespace gb
