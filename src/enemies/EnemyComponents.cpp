/*
 * Puts the component types of the monsters, their hit helpers, their projectiles and the bosses
 * into the one shared ComponentRegistry, after the pool's own components.
 */
#include "enemies/EnemyComponents.h"

#include "enemies/EnemyBow.h"
#include "enemies/EnemyFly.h"
#include "enemies/EnemyMutan.h"
#include "enemies/EnemyWalk.h"
#include "enemies/HitPulse.h"
#include "enemies/HitWindow.h"
#include "enemies/bosses/BlazingAbyss.h"
#include "enemies/bosses/BossBloodSeeker.h"
#include "enemies/bosses/BossButcher.h"
#include "enemies/bosses/BossDoomFather.h"
#include "enemies/bosses/BossHellVanguard.h"
#include "enemies/bosses/BossStoneGolem.h"
#include "enemies/projectiles/Arrow.h"
#include "enemies/projectiles/BulletEnemy.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/ObjectPool.h"

namespace gb {

// Each type is listed by hand, so a new monster, projectile or boss needs both its include above
// and an add line here.
void registerEnemyComponents() {
    registerPoolComponents(); // effects and markers that put themselves away
    auto& r = ComponentRegistry::instance();
    r.add<EnemyWalk>();
    r.add<EnemyMutan>();
    r.add<EnemyBow>();
    r.add<EnemyFly>();
    r.add<HitWindow>();
    r.add<HitPulse>();
    r.add<Arrow>();
    r.add<BulletEnemy>();
    r.add<BossStoneGolem>();
    r.add<BlazingAbyss>();
    r.add<BossBloodSeeker>();
    r.add<BossButcher>();
    r.add<BossDoomFather>();
    r.add<BossHellVanguard>();
}

} // namespace gb
