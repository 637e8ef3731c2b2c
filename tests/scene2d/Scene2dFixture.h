#pragma once
// A world with the drawing system, a private asset folder (solid-colour
// sprites made on the spot, one small skeleton) and a headless renderer
// shared by the tests of a suite.

#include "platform/core/Assets.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/scene2d/Camera.h"
#include "platform/scene2d/RenderSystem.h"
#include "platform/scene2d/SkeletonCache.h"
#include "platform/scene2d/SpriteRenderer.h"
#include "render/RenderTestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace gb::test {

inline constexpr Color32 kRed{255, 0, 0, 255};
inline constexpr Color32 kGreen{0, 255, 0, 255};
inline constexpr Color32 kBlue{0, 0, 255, 255};
inline constexpr Color32 kWhite{255, 255, 255, 255};
inline constexpr Color32 kBackground{20, 30, 120, 255};

// The skeleton "dummy": one 1 x 1 square whose centre sits 0.5 right of and
// 1 above the character's feet, with a green alternative; "attack" raises
// events at 0, 0.3 and its end; "slide" moves the square one unit right in a second.
inline constexpr const char* kDummySkeleton = R"({
  "name": "dummy",
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 1}],
  "slots": [{"name": "body", "bone": "body", "attachment": "plain"}],
  "skins": {"default": {"body": {
    "plain": {"sprite": "t/white", "x": 0.5, "width": 1, "height": 1},
    "green": {"sprite": "t/green", "x": 0.5, "width": 1, "height": 1}}}},
  "animations": {
    "attack": {"duration": 0.6, "events": [{"time": 0, "name": "start"}, {"time": 0.3, "name": "hit"},
                                           {"time": 0.6, "name": "end"}]},
    "stand": {"duration": 1},
    "slide": {"duration": 1, "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0},
                                                               {"time": 1, "x": 1, "y": 0}]}}}
  }
})";

class Scene2dTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        assets_ = std::make_unique<TempFolder>();
        const auto art = assets_->path() / "art";
        for (auto [name, c] : {std::pair{"white", kWhite}, {"red", kRed}, {"green", kGreen}, {"blue", kBlue}})
            writePng(art / "t" / (std::string(name) + ".png"), 4, 4,
                     {c, c, c, c, c, c, c, c, c, c, c, c, c, c, c, c});
        // Left half red, right half green.
        writePng(art / "t/halves.png", 2, 1, {kRed, kGreen});
        // An atlas of two 4 x 2 icons, red then green.
        writePng(art / "t/atlas.png", 8, 2,
                 {kRed, kRed, kRed, kRed, kGreen, kGreen, kGreen, kGreen, kRed, kRed, kRed, kRed, kGreen,
                  kGreen, kGreen, kGreen});
        std::filesystem::create_directories(assets_->path() / "skeletons");
        std::ofstream(assets_->path() / "skeletons/dummy.json") << kDummySkeleton;
        copyFonts(assets_->path() / "fonts");
        RendererConfig config;
        config.headless = true;
        config.assetsRoot = assets_->path();
        std::string error;
        renderer_ = Renderer::create(config, error);
        if (!renderer_) FAIL() << "renderer: " << error;
    }
    static void TearDownTestSuite() {
        renderer_.reset();
        assets_.reset();
    }

    Scene2dTest() { AssetCatalog::setCurrent(&catalog_); }
    ~Scene2dTest() override {
        AssetCatalog::setCurrent(nullptr);
        clearSkeletonCache();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.tick();
    }

    // A main camera at `at`, `size` units half-height.
    Camera* camera(Vec2 at = {0, 0}, float size = 5) {
        GameObject* o = world.createObject("Main Camera");
        o->setPosition({at, -10});
        auto* c = o->addComponent<Camera>();
        c->orthographicSize = size;
        c->backgroundColor = kBackground;
        return c;
    }

    SpriteRenderer* sprite(const char* name, const char* art, Vec2 at, Vec2 size = {1, 1}) {
        GameObject* o = world.createObject(name);
        o->setPosition({at, 0});
        auto* s = o->addComponent<SpriteRenderer>();
        s->setSprite(art);
        s->size = size;
        return s;
    }

    Renderer& renderer() { return *renderer_; }

    // Draws the world and reads the frame back.
    Picture draw(const std::string& file = "frame.png") {
        renderer_->beginFrame(Color{0, 0, 0, 1});
        system->drawWorld(*renderer_);
        std::string error;
        const auto path = assets_->path() / file;
        EXPECT_TRUE(renderer_->saveScreenshot(path, error)) << error;
        renderer_->present();
        return Picture(path);
    }

    static std::filesystem::path assetsRoot() { return assets_->path(); }

    AssetCatalog catalog_{assets_->path()};
    World world;
    RenderSystem* system = world.addSystem(std::make_unique<RenderSystem>(world));

private:
    static inline std::unique_ptr<TempFolder> assets_;
    static inline std::optional<Renderer> renderer_;
};

// Colour at a pixel, compared with a tolerance, for EXPECT_PRED-style checks.
inline ::testing::AssertionResult pixelIs(const Picture& p, int x, int y, Color32 want, int tolerance = 6) {
    const Color32 got = p.at(x, y);
    if (Picture::near(got, want, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << describe(got) << ", wanted " << describe(want);
}

} // namespace gb::test
