/*
 * Adds the concrete hero components and the loot's ItemDrop to the shared registry; HeroController
 * is abstract and is reached through Spartan and DarkNight.
 */
#include "heroes/HeroComponents.h"

#include "heroes/CamFollow.h"
#include "heroes/DarkNight.h"
#include "heroes/EffectMotion.h"
#include "heroes/Spartan.h"
#include "heroes/loot/ItemDrop.h"
#include "platform/core/ComponentRegistry.h"

namespace gb {

void registerHeroComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<Spartan>();
    r.add<DarkNight>();
    r.add<EffectMotion>();
    r.add<CamFollow>();
    r.add<ItemDrop>();
}

} // namespace gb
