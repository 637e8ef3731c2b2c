#pragma once
// A headless battle world for the battle's, the heroes' and the monsters'
// tests: physics with the game's layers, tweens and the drawing systems
// (skeletons advance there), a ground strip with its top at y = 0, a fresh
// profile in memory and the assets under one root. The battle is either a
// controller made on request (battle()), on whatever content the test set,
// or the real battle scene (loadBattleScene()). Link gb_app_setup.

#include "app/GameSetup.h"
#include "battle/GameManager.h"
#include "data/GameContent.h"
#include "data/content/ContentLoader.h"
#include "data/profile/FirstRunProfile.h"
#include "platform/core/Assets.h"
#include "platform/core/JsonReader.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene2d/RenderSystem.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiSystem.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace gb::test {

inline std::filesystem::path builtAssets() {
    return std::getenv("GB_ASSETS");
}
inline std::filesystem::path sourceAssets() {
    return std::getenv("GB_SOURCE_ASSETS");
}

// The shipped content tables, read once per test binary.
inline const content::ContentTables& shippedContent() {
    static const content::ContentTables tables = [] {
        std::vector<LoadProblem> problems;
        auto t = content::loadContent(sourceAssets(), problems);
        for (const auto& p : problems)
            ADD_FAILURE() << p.format();
        return t;
    }();
    return tables;
}

class BattleWorld {
public:
    // `groundWidth`: the strip runs from -groundWidth / 2 to groundWidth / 2.
    explicit BattleWorld(const std::filesystem::path& assets, float groundWidth = 200)
        : catalog_(assets), loader_(world, catalog_) {
        registerAllComponents();
        AssetCatalog::setCurrent(&catalog_);
        setCurrentSceneLoader(&loader_);
        PrefStore::setCurrent(prefs_.get());
        writeFirstRunProfileIfMissing(*prefs_, 12);
        std::vector<LoadProblem> problems;
        JsonReader reader("physics.json", problems);
        const nlohmann::json* layers = catalog_.json("physics.json", problems);
        EXPECT_TRUE(layers && physics->configure(*layers, reader));
        for (const auto& p : problems)
            ADD_FAILURE() << p.format();
        GameObject* ground = world.createObject("Ground");
        ground->setLayer(world.layers().index("Ground"));
        ground->setTag("ground"); // as the maps' ground is: shots end on it
        ground->setPosition({0, -0.5f, 0});
        ground->addComponent<BoxCollider2D>()->size = {groundWidth, 1};
    }
    ~BattleWorld() {
        setCurrentSceneLoader(nullptr);
        AssetCatalog::setCurrent(nullptr);
        PrefStore::setCurrent(nullptr);
    }
    BattleWorld(const BattleWorld&) = delete;
    BattleWorld& operator=(const BattleWorld&) = delete;

    // The battle controller, made once, set up from the profile as it is now.
    GameManager* battle() {
        if (!gm) gm = world.createObject("GameManager")->addComponent<GameManager>();
        return gm;
    }
    // The real battle scene, as the game loads it (with its interface).
    bool loadBattleScene() {
        if (!world.system<UiSystem>()) world.addSystem(std::make_unique<UiSystem>(world));
        world.setSceneBuilder([this](World&, const std::string& scene) {
            std::vector<LoadProblem> problems;
            const bool ok = loader_.loadScene("scene" + scene, problems);
            for (const auto& p : problems)
                ADD_FAILURE() << p.format();
            return ok;
        });
        if (!world.loadSceneNow("2")) return false;
        gm = GameManager::instance;
        return gm != nullptr;
    }
    // A template instance; its loading problems fail the test.
    GameObject* spawn(const std::string& templateName, Vec3 at, GameObject* parent = nullptr) {
        std::vector<LoadProblem> problems;
        GameObject* o = loader_.instantiate(templateName, at, parent, &problems);
        for (const auto& p : problems)
            ADD_FAILURE() << p.format();
        return o;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.tick();
    }
    // Frames until `pred` holds (at most `limit`); how many ran.
    template <class Pred> int framesUntil(Pred pred, int limit = 600) {
        int n = 0;
        while (!pred() && n < limit) {
            world.tick();
            ++n;
        }
        return n;
    }

    World world;
    PhysicsSystem* physics = world.addSystem(std::make_unique<PhysicsSystem>(world));
    TweenSystem* tweens = world.addSystem(std::make_unique<TweenSystem>());
    ObjectPools* pools = world.addSystem(std::make_unique<ObjectPools>(world));
    RenderSystem* render = world.addSystem(std::make_unique<RenderSystem>(world));
    GameManager* gm = nullptr;

protected:
    std::unique_ptr<PrefStore> prefs_ = PrefStore::openInMemory();
    AssetCatalog catalog_;
    SceneLoader loader_;
};

} // namespace gb::test
