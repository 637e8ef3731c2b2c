#pragma once
// A headless battle ground for the heroes: physics with the game's layers,
// tweens and the drawing systems (skeletons advance there), a ground strip
// with its top at y = 0, a battle controller with the shipped content and a
// fresh profile, a joystick, and the real hero templates and skeletons.

#include "battle/GameManager.h"
#include "battle/fx/FxComponents.h"
#include "data/GameContent.h"
#include "data/content/ContentLoader.h"
#include "data/profile/FirstRunProfile.h"
#include "heroes/HeroComponents.h"
#include "heroes/HeroController.h"
#include "heroes/controls/JoyStickNew.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene2d/RenderSystem.h"
#include "platform/scene2d/Scene2dComponents.h"
#include "platform/scene2d/SkeletonAnimation.h"
#include "platform/tween/Tween.h"
#include "services/Audio.h"
#include "services/SoundAndMusic.h"
#include "services/scenery/SceneryComponents.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace gb::test {

inline std::filesystem::path builtAssets() {
    return std::getenv("GB_ASSETS");
}

class HeroTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerPhysicsComponents();
        registerScene2dComponents();
        registerSceneryComponents();
        registerBattleComponents();
        registerBattleFxComponents();
        registerHeroComponents();
        std::vector<content::ContentProblem> problems;
        setGameContent(content::loadContent(builtAssets(), problems));
        ASSERT_TRUE(problems.empty());
        // Clips are only checked for a header when nothing can play them.
        clips_ = std::filesystem::temp_directory_path() / ("gb_heroes_" + std::to_string(::getpid()));
        std::filesystem::create_directories(clips_);
        for (int i = 0; i < 9; ++i)
            std::ofstream(clips_ / ("sfx_" + std::to_string(i) + ".ogg"), std::ios::binary) << "OggS........";
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(clips_); }

    HeroTest() : catalog_(builtAssets()), loader_(world, catalog_) {
        AssetCatalog::setCurrent(&catalog_);
        setCurrentSceneLoader(&loader_);
        PrefStore::setCurrent(prefs_.get());
        writeFirstRunProfileIfMissing(*prefs_, 12);
        // A level past the table: the battle places no map and opens no
        // waves, so nothing but the ground strip below meets the hero.
        prefs_->setInt("level", 9999);
        std::vector<LoadProblem> problems;
        std::string error;
        EXPECT_TRUE(physics->configure(*catalog_.json("physics.json", problems), error)) << error;

        GameObject* ground = world.createObject("Ground");
        ground->setLayer(world.layers().index("Ground"));
        ground->setPosition({0, -0.5f, 0});
        ground->addComponent<BoxCollider2D>()->size = {200, 1};
        joy = world.createObject("Joystick")->addComponent<JoyStickNew>();
    }
    ~HeroTest() override {
        setCurrentSceneLoader(nullptr);
        AssetCatalog::setCurrent(nullptr);
        PrefStore::setCurrent(nullptr);
    }

    // The battle controller; its numbers come from the profile and may be
    // changed before the hero is made.
    GameManager* battle() {
        if (!gm) {
            GameObject* o = world.createObject("GameManager");
            gm = o->addComponent<GameManager>();
        }
        return gm;
    }

    // A sound player whose clip list ends at `lastClip`, so only sounds up
    // to that index are heard (and counted).
    void sounds(int lastClip) {
        auto* s = world.createObject("SoundAndMusic")->addComponent<SoundAndMusic>();
        for (int i = 0; i <= lastClip; ++i)
            s->sound.push_back((clips_ / ("sfx_" + std::to_string(i) + ".ogg")).string());
    }
    int soundPlays() const { return audioDevice().counters().soundPlays; }

    // The hero from its template, standing on the ground after a few frames.
    HeroController* spawn(const char* templateName, Vec3 at = {0, 0, 0}) {
        battle();
        std::vector<LoadProblem> problems;
        GameObject* o = loader_.instantiate(templateName, at, nullptr, &problems);
        for (const auto& p : problems)
            ADD_FAILURE() << p.format();
        hero = o ? o->getComponent<HeroController>() : nullptr;
        EXPECT_NE(hero, nullptr);
        if (!hero) return nullptr;
        // What the battle's set-up writes on the hero it spawns.
        hero->hp = gm->Health;
        hero->def = gm->Defence;
        frames(11);
        EXPECT_TRUE(hero->_ground);
        return hero;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.tick();
    }
    // Frames until the running attack ends (at most `limit`).
    int framesUntilAttackEnds(int limit = 300) {
        int n = 0;
        while (hero->_atk && n < limit) {
            world.tick();
            ++n;
        }
        return n;
    }
    template <class Pred> int framesUntil(Pred pred, int limit = 300) {
        int n = 0;
        while (!pred() && n < limit) {
            world.tick();
            ++n;
        }
        return n;
    }

    std::string anim() const {
        const TrackEntry* e = hero->ske->current(0);
        return e ? std::string(e->name()) : std::string();
    }
    GameObject& heroObject() const { return hero->gameObject(); }
    static bool on(const ObjectRef& box) { return box && box->activeSelf(); }

    World world;
    PhysicsSystem* physics = world.addSystem(std::make_unique<PhysicsSystem>(world));
    TweenSystem* tweens = world.addSystem(std::make_unique<TweenSystem>());
    RenderSystem* render = world.addSystem(std::make_unique<RenderSystem>(world));
    std::unique_ptr<PrefStore> prefs_ = PrefStore::openInMemory();
    AssetCatalog catalog_;
    SceneLoader loader_;
    JoyStickNew* joy = nullptr;
    GameManager* gm = nullptr;
    HeroController* hero = nullptr;

    static inline std::filesystem::path clips_;
};

} // namespace gb::test
