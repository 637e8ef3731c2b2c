#include "enemies/EnemyComponents.h"

#include "enemies/EnemyWalk.h"
#include "platform/core/ComponentRegistry.h"

namespace gb {

void registerEnemyComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<EnemyWalk>();
}

} // namespace gb
