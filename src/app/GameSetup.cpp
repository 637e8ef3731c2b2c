/*
 * Prepares a world for its first scene. Component types are registered first, then the physics,
 * tween and pool systems are added, and last the physics system takes its settings from the asset
 * tree.
 */
#include "app/GameSetup.h"

#include "app/SaveNotice.h"
#include "battle/GameManager.h"
#include "battle/fx/FxComponents.h"
#include "data/DataGame.h"
#include "enemies/EnemyComponents.h"
#include "heroes/HeroComponents.h"
#include "heroes/controls/ControlComponents.h"
#include "heroes/home/HomeHeroes.h"
#include "menus/MenuComponents.h"
#include "menus/gallery/GalleryComponents.h"
#include "platform/core/JsonReader.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/scene2d/Scene2dComponents.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiComponents.h"
#include "services/LanguageController.h"
#include "services/ads/MobileRewardAd.h"
#include "services/scenery/SceneryComponents.h"

namespace gb {

void registerAllComponents() {
    // The flag belongs to the process, not to a world, so setting up a second world leaves the
    // registered types as they are.
    static bool done = false;
    if (done) return;
    done = true;
    registerPhysicsComponents();
    registerScene2dComponents();
    registerUiComponents();
    registerControlComponents();
    registerSceneryComponents();
    registerServiceComponents();
    registerAdComponents();
    registerDataComponents();
    registerBattleComponents();
    registerBattleFxComponents();
    registerHeroComponents();
    registerHomeHeroComponents();
    registerEnemyComponents();
    registerGalleryComponents();
    registerMenuComponents();
    registerSaveNotice();
}

bool GameSetup::configureWorld(std::vector<LoadProblem>& problems) {
    registerAllComponents();
    auto* physics = world_.addSystem(std::make_unique<PhysicsSystem>(world_));
    world_.addSystem(std::make_unique<TweenSystem>());
    world_.addSystem(std::make_unique<ObjectPools>(world_));
    // The list may arrive with problems in it, so success means that none were added here. With 2
    // on entry, 2 at the end returns true and 3 returns false, whatever the severity of the new
    // one.
    const std::size_t before = problems.size();
    if (const nlohmann::json* j = assets_.json("physics.json", problems)) {
        JsonReader reader("physics.json", problems);
        physics->configure(*j, reader);
    }
    return problems.size() == before;
}

} // namespace gb
