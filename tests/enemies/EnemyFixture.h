#pragma once
// The monsters' battle ground: the shared battle world on a ground strip 400
// wide, a battle controller on a fresh profile and one level of content
// built here, and the real monster templates and skeletons. The asset root is
// the shipped one plus three small templates: the two floating numbers (a
// text label as child 0) and a loot stand-in, so a test can read what a hit
// showed and count drops.

#include "battle/context/DamageContracts.h"
#include "enemies/EnemyWalk.h"
#include "platform/core/Random.h"
#include "platform/scene2d/SkeletonAnimation.h"
#include "platform/scene2d/TextRenderer.h"
#include "services/EventDispatcher.h"
#include "support/BattleWorld.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace gb::test {

// Stands in for the hero: tagged "Player", and with `body` a collision
// volume on the layer "Player" that the sight lines and hit volumes see.
class HeroStandIn : public Component, public IHealthPlayer {
    GB_COMPONENT(HeroStandIn)
public:
    std::vector<int> hits;
    void TakeDamagePlayer(int health) override { hits.push_back(health); }
};

class EnemyTest : public ::testing::Test, protected BattleWorld {
protected:
    static void SetUpTestSuite() {
        root_ = std::filesystem::temp_directory_path() / ("gb_enemies_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_); // links only: nothing behind them is followed
        std::filesystem::create_directories(root_ / "templates");
        const auto src = std::filesystem::absolute(sourceAssets());
        for (const char* d : {"skeletons", "content"})
            std::filesystem::create_directory_symlink(src / d, root_ / d);
        // Sprites are looked up as the PNGs of a built asset tree, when there is one.
        const char* built = std::getenv("GB_ASSETS");
        const bool haveArt = built && std::filesystem::is_directory(std::filesystem::path(built) / "art");
        std::filesystem::create_directory_symlink(
            haveArt ? std::filesystem::absolute(built) / "art" : src / "art", root_ / "art");
        std::filesystem::create_symlink(src / "physics.json", root_ / "physics.json");
        for (const auto& e : std::filesystem::directory_iterator(src / "templates"))
            std::filesystem::create_symlink(e.path(), root_ / "templates" / e.path().filename());
        const char* number =
            R"({"name": "%", "children": [{"name": "Label", "components": [{"type": "TextRenderer"}]}]})";
        for (const char* n : {"TestNumberCrit", "TestNumberHit"}) {
            std::string text = number;
            text.replace(text.find('%'), 1, n);
            std::ofstream(root_ / "templates" / (std::string(n) + ".json")) << text;
        }
        std::ofstream(root_ / "templates/TestLoot.json") << R"({"name": "TestLoot"})";
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(root_); }

    EnemyTest() : BattleWorld(root_, 400) {
        random::seed(7);
        level({});
    }

    // The played level: three waves of `waves` (empty: waves that spawn nothing).
    static void level(const content::Wave& wave) {
        content::ContentTables c = shippedContent();
        content::Level l;
        l.waves = {wave, wave, wave};
        l.idDiamondDrop = {0, 1, 2, 3};
        c.dataLevel.data = {l};
        setGameContent(std::move(c));
    }

    // The battle controller (made once), showing numbers and loot through
    // the test templates and healing with the real effect.
    GameManager* battle() {
        if (!gm) {
            BattleWorld::battle();
            gm->fxHpCritical = {"TestNumberCrit"};
            gm->fxHpMain = {"TestNumberHit"};
            gm->itemDrop = {"TestLoot"};
            gm->recoveryEnemy = {"RecoveryEnemy"};
        }
        return gm;
    }

    HeroStandIn* hero(Vec3 at, bool body = true) {
        GameObject* o = world.createObject("Hero");
        o->setTag("Player");
        o->setPosition(at);
        if (body) {
            o->setLayer(world.layers().index("Player"));
            auto* rb = o->addComponent<Rigidbody2D>();
            rb->bodyType = Rigidbody2D::BodyType::Kinematic;
            auto* box = o->addComponent<BoxCollider2D>();
            box->size = {0.8f, 2.0f};
            box->offset = {0, 1.0f};
        }
        return o->addComponent<HeroStandIn>();
    }

    // A monster (or boss) of kind T from its template, after its first frame.
    // In the battle controller's battle unless the test made its own context.
    template <class T = EnemyWalk> T* monster(const char* templateName, Vec3 at) {
        if (!BattleContext::current()) battle();
        GameObject* o = spawn(templateName, at);
        T* m = o ? o->getComponent<T>() : nullptr;
        EXPECT_NE(m, nullptr);
        frames(1);
        return m;
    }

    // Seeds the game's one generator with the first seed for which
    // `draws` (drawing as the code under test will) returns true, so the
    // next rolls come out as the test needs.
    static void seedSoThat(const std::function<bool()>& draws) {
        for (std::uint64_t s = 1; s < 10000; ++s) {
            random::seed(s);
            if (draws()) {
                random::seed(s);
                return;
            }
        }
        FAIL() << "no seed gives those draws";
    }

    // Floating numbers shown so far under the battle controller, by template.
    std::vector<std::string> shown(const char* numberTemplate) const {
        std::vector<std::string> out;
        for (const auto& c : gm->gameObject().children())
            if (c->name() == numberTemplate && !c->pendingDestroy())
                if (GameObject* label = c->child(0))
                    if (auto* t = label->getComponent<TextRenderer>()) out.push_back(t->text);
        return out;
    }
    std::size_t countNamed(const char* name) const {
        std::size_t n = 0;
        for (const auto& r : world.roots())
            if (r->name() == name && r->activeSelf() && !r->pendingDestroy()) ++n; // put away: not there
        return n;
    }
    template <class M> static std::string anim(const M& m) {
        const TrackEntry* e = m.ske->current(0);
        return e ? std::string(e->name()) : std::string();
    }

    static inline std::filesystem::path root_;
};

} // namespace gb::test
