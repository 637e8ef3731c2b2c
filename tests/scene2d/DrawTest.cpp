// What the world looks like on screen: draw order, the camera's mapping in
// both directions, tiled and mirrored sprites.

#include "scene2d/Scene2dFixture.h"

#include <functional>

namespace gb {
namespace {

using test::kBackground;
using test::kGreen;
using test::kRed;
using test::pixelIs;

class DrawTest : public test::Scene2dTest {};

TEST_F(DrawTest, LayerThenOrderThenDepthThenCreationDecideWhatIsInFront) {
    struct Placement {
        const char* layer;
        int order;
        float z;
    };
    struct Case {
        const char* what;
        Placement red, green; // red is created first
        Color32 front;
    };
    const Case cases[] = {
        {"all equal: the later one", {"Default", 0, 0}, {"Default", 0, 0}, kGreen},
        {"higher layer", {"Characters", 0, 0}, {"Default", 0, 0}, kRed},
        {"higher order", {"Default", 1, 0}, {"Default", 0, 0}, kRed},
        {"smaller z is nearer", {"Default", 0, 0}, {"Default", 0, 1}, kRed},
        {"negative z comes forward", {"Default", 0, 0}, {"Default", 0, -1}, kGreen},
        {"layer outranks order", {"Default", 100, 0}, {"Effects", 0, 0}, kGreen},
        {"order outranks depth", {"Default", 1, 5}, {"Default", 0, -5}, kRed},
        {"unknown layer counts as Default", {"Nowhere", 0, 0}, {"Background", 0, 0}, kRed},
    };
    camera();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer* sprites[2] = {sprite("red", "t/red", {0, 0}, {2, 2}),
                                      sprite("green", "t/green", {0, 0}, {2, 2})};
        const Placement* p[2] = {&c.red, &c.green};
        for (int i = 0; i < 2; ++i) {
            sprites[i]->sortingLayer = p[i]->layer;
            sprites[i]->sortingOrder = p[i]->order;
            sprites[i]->gameObject().setPosition({0, 0, p[i]->z});
        }
        EXPECT_TRUE(pixelIs(draw(), 640, 360, c.front));
        for (auto* s : sprites)
            world.destroy(&s->gameObject());
        frames(1);
    }
    // Hidden objects and disabled renderers draw nothing.
    SpriteRenderer* s = sprite("red", "t/red", {0, 0}, {2, 2});
    s->setEnabled(false);
    sprite("green", "t/green", {0, 0}, {2, 2})->gameObject().setActive(false);
    EXPECT_TRUE(pixelIs(draw(), 640, 360, kBackground));
    EXPECT_EQ(system->lastDrawn(), 0u);
}

TEST_F(DrawTest, CameraMapsWorldToWindowAndBack) {
    struct Case {
        Vec2 camera;
        float size;
        Size window;
        Vec2 world, screen;
    };
    const Case cases[] = {
        {{0, 0}, 5, {1280, 720}, {0, 0}, {640, 360}},         {{0, 0}, 5, {1280, 720}, {1, 1}, {712, 288}},
        {{2, 1}, 5, {960, 720}, {0, 0}, {336, 432}},          // 4:3 keeps the height
        {{-3, 0}, 2.5f, {1680, 720}, {-2, 0.5f}, {984, 288}}, // 21:9, zoomed in
        {{0, 0}, 5, {640, 360}, {1, -1}, {356, 216}},         // a small window: fewer pixels a unit
    };
    Camera* cam = camera();
    for (const Case& c : cases) {
        cam->gameObject().setPosition({c.camera, -10});
        cam->orthographicSize = c.size;
        cam->setScreenSize(c.window, c.window);
        const Vec2 s = cam->worldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        const Vec2 back = cam->screenToWorld(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        const Rect seen = cam->worldRect();
        EXPECT_NEAR(seen.h, 2 * c.size, 1e-4f);
        EXPECT_NEAR(seen.w, 2 * c.size * static_cast<float>(c.window.w) / static_cast<float>(c.window.h),
                    1e-3f);
    }

    // The picture agrees: a small sprite lands on the pixel the camera names.
    cam->gameObject().setPosition({0, 0, -10});
    cam->orthographicSize = 5;
    sprite("dot", "t/red", {1, 1}, {0.2f, 0.2f});
    const test::Picture shot = draw();
    const Vec2 at = cam->worldToScreen({1, 1});
    EXPECT_EQ(at, (Vec2{712, 288}));
    EXPECT_TRUE(pixelIs(shot, 712, 288, kRed));
    EXPECT_TRUE(pixelIs(shot, 712 + 10, 288, kBackground));
    EXPECT_TRUE(pixelIs(shot, 640, 360, kBackground));
}

TEST_F(DrawTest, AFrameClearedToTheBackgroundLooksTheSameWithoutFillingItAgain) {
    camera();
    sprite("box", "t/red", {0, 0});
    renderer().setFillAccounting(true);
    const test::Picture filled = draw("filled.png");
    const double filledPixels = renderer().stats().pixelsFilled;

    renderer().beginFrame(system->backgroundColor());
    system->drawWorld(renderer(), RenderSystem::Backdrop::Cleared);
    std::string error;
    ASSERT_TRUE(renderer().saveScreenshot(assetsRoot() / "cleared.png", error)) << error;
    const double clearedPixels = renderer().stats().pixelsFilled;
    renderer().present();
    renderer().setFillAccounting(false);
    const test::Picture cleared(assetsRoot() / "cleared.png");

    for (auto [x, y] : {std::pair{640, 360}, {10, 10}, {1270, 710}})
        EXPECT_TRUE(pixelIs(cleared, x, y, filled.at(x, y), 0));
    EXPECT_TRUE(pixelIs(cleared, 10, 10, kBackground));
    EXPECT_NEAR(filledPixels - clearedPixels, 1280.0 * 720.0, 1) << "one screen of pixels fewer";
}

// The benchmark's table of where the pixels go: each drawable's under its layer and kind.
TEST_F(DrawTest, FilledPixelsAreCountedByLayerAndKindOfDrawable) {
    camera();
    sprite("sky", "t/red", {0, 0}, {4, 2})->sortingLayer = "Background";
    sprite("hero", "t/green", {0, 0}, {1, 1})->sortingLayer = "Characters";
    sprite("rock", "t/green", {3, 0}, {1, 1})->sortingLayer = "Characters";
    renderer().setFillAccounting(true);
    draw();
    const RenderStats stats = renderer().stats();
    renderer().setFillAccounting(false);

    auto filled = [&](std::string_view part) {
        for (int t = 0; t < renderer().fillTagCount(); ++t)
            if (renderer().fillTagName(t) == part) return stats.pixelsByTag[static_cast<std::size_t>(t)];
        return -1.0;
    };
    const double unit = 72.0 * 72.0; // 720 pixels show 10 units
    EXPECT_NEAR(filled("Background SpriteRenderer"), 8 * unit, 1);
    EXPECT_NEAR(filled("Characters SpriteRenderer"), 2 * unit, 1);
    EXPECT_NEAR(filled("backdrop"), 1280.0 * 720.0, 1);
    EXPECT_NEAR(stats.pixelsFilled, 1280.0 * 720.0 + 10 * unit, 1) << "every pixel is counted under one part";
}

// A large image with a clear top half: only the part that shows is drawn (its clear margin less
// one texel for the filter), and the picture is the one the whole quad gives.
// A 600 x 8 image, wider than an atlas page takes (a texture of its own): the top four rows
// clear, the bottom four opaque.
Sprite halfClearStrip(Renderer& r, const std::filesystem::path& assets, const char* name, std::uint8_t red) {
    constexpr int kW = 600, kH = 8;
    std::vector<Color32> pixels;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            pixels.push_back(y < 4 ? Color32{0, 0, 0, 0}
                                   : Color32{red, static_cast<std::uint8_t>(x * 255 / kW),
                                             static_cast<std::uint8_t>(y * 30), 255});
    test::writePng(assets / "art/t" / (std::string(name) + ".png"), kW, kH, pixels);
    return r.sprite(std::string("t/") + name);
}

// The same frame drawn quad by quad, whole, through the renderer alone; its pixels filled too.
test::Picture drawnWhole(Renderer& r, const std::filesystem::path& assets, Color background,
                         const std::function<void()>& quads, double& pixelsFilled) {
    r.beginFrame(Color{0, 0, 0, 1});
    r.fillRect({0, 0, 1280, 720}, background);
    quads();
    std::string error;
    EXPECT_TRUE(r.saveScreenshot(assets / "whole.png", error)) << error;
    pixelsFilled = r.stats().pixelsFilled;
    r.present();
    return test::Picture(assets / "whole.png");
}

int differing(const test::Picture& a, const test::Picture& b) {
    int off = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i)
        if (!test::Picture::near(a.pixels()[i], b.pixels()[i], 1)) ++off;
    return off;
}

// A large image with a clear top half: only the part that shows is drawn (its clear margin less
// one texel for the filter), and the picture is the one the whole quad gives.
TEST_F(DrawTest, TheClearMarginOfALargeImageIsNotDrawnAndTheFrameLooksTheSame) {
    const Sprite strip = halfClearStrip(renderer(), assetsRoot(), "strip", 90);
    const Rect shows = renderer().visiblePart(strip);
    EXPECT_FLOAT_EQ(shows.y, 3.f / 8) << "one clear row kept";
    EXPECT_FLOAT_EQ(shows.y + shows.h, 1.f);
    EXPECT_FLOAT_EQ(shows.w, 1.f);

    camera();
    sprite("strip", "t/strip", {0, 0}, {6, 4});
    renderer().setFillAccounting(true);
    const test::Picture cropped = draw("cropped.png");
    const double croppedPixels = renderer().stats().pixelsFilled;
    // 6 x 4 units at 72 pixels a unit, centred.
    double wholePixels = 0;
    const test::Picture whole = drawnWhole(
        renderer(), assetsRoot(), system->backgroundColor(),
        [&] {
            renderer().drawQuad(strip, corners(Rect{640 - 216, 360 - 144, 432, 288}));
        },
        wholePixels);
    renderer().setFillAccounting(false);

    EXPECT_EQ(differing(whole, cropped), 0);
    EXPECT_NEAR(wholePixels - croppedPixels, 432.0 * 288 * 3 / 8, 432)
        << "three clear rows of eight left out";
}

// The sky behind the opaque foot of a strip as wide as the screen is not drawn; the picture is the
// one both quads drawn whole give. A strip that lets the sky through at all hides nothing.
TEST_F(DrawTest, WhatAnOpaqueStripDrawnLaterHidesIsNotDrawn) {
    const Sprite red = renderer().sprite("t/red");
    const Sprite foot = halfClearStrip(renderer(), assetsRoot(), "foot", 40);
    const struct {
        std::uint8_t alpha;
        double hiddenRows; // the opaque rows less a texel (36 px) and a pixel at each edge
    } cases[] = {{255, 288 / 2.0 - 2 * 37}, {254, 0}};
    camera();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alpha));
        SpriteRenderer* sky = sprite("sky", "t/red", {0, 0}, {20, 10});
        sky->sortingLayer = "Background";
        SpriteRenderer* ground = sprite("ground", "t/foot", {0, -3}, {20, 4});
        ground->color.a = c.alpha;
        renderer().setFillAccounting(true);
        const test::Picture drawn = draw("hidden.png");
        const double drawnPixels = renderer().stats().pixelsFilled;
        // 20 x 10 and 20 x 4 units at 72 pixels a unit.
        double wholePixels = 0;
        const test::Picture whole = drawnWhole(
            renderer(), assetsRoot(), system->backgroundColor(),
            [&] {
                renderer().drawQuad(red, corners(Rect{-80, 0, 1440, 720}));
                renderer().drawQuad(foot, corners(Rect{-80, 432, 1440, 288}),
                                    Color(Color32{255, 255, 255, c.alpha}));
            },
            wholePixels);
        renderer().setFillAccounting(false);

        EXPECT_EQ(differing(whole, drawn), 0);
        const double clearRows = 288 * 3 / 8.0; // the foot's clear top, less a row, is not drawn either
        EXPECT_NEAR(wholePixels - drawnPixels, (clearRows + c.hiddenRows) * 1280, 2 * 1280);
        world.destroy(&sky->gameObject());
        world.destroy(&ground->gameObject());
        frames(1);
    }
}

TEST_F(DrawTest, MainCameraIsTheFirstEnabledOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = camera({0, 0});
    Camera* b = camera({5, 0});
    EXPECT_EQ(Camera::main(), a);
    a->setEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    a->setEnabled(true);
    EXPECT_EQ(Camera::main(), b); // enabled later, so it comes after b
}

TEST_F(DrawTest, TiledStripsRepeatAndCutTheLastTileAndFlipMirrorsAboutThePivot) {
    camera({0, 0}, 2.5f); // 144 px per unit
    auto px = [](float worldX) { return static_cast<int>(640 + worldX * 144); };
    // Red|green image, one unit a tile, from x = 0 to 2.5.
    SpriteRenderer* strip = sprite("ground", "t/halves", {0, 1});
    strip->tiled = true;
    strip->tileSize = {1, 1};
    strip->size = {2.5f, 1};
    strip->pivot = {0, 0.5f};
    // The same image once, 2 x 1, centred at (0, -1), mirrored.
    SpriteRenderer* flipped = sprite("flag", "t/halves", {0, -1}, {2, 1});
    flipped->flipX = true;

    const test::Picture shot = draw();
    const int yStrip = 360 - 144, yFlag = 360 + 144;
    for (float x : {0.25f, 1.25f, 2.25f})
        EXPECT_TRUE(pixelIs(shot, px(x), yStrip, kRed)) << x;
    for (float x : {0.75f, 1.75f})
        EXPECT_TRUE(pixelIs(shot, px(x), yStrip, kGreen)) << x;
    EXPECT_TRUE(pixelIs(shot, px(2.6f), yStrip, kBackground));
    EXPECT_TRUE(pixelIs(shot, px(-0.1f), yStrip, kBackground));
    EXPECT_TRUE(pixelIs(shot, px(-0.5f), yFlag, kGreen));
    EXPECT_TRUE(pixelIs(shot, px(0.5f), yFlag, kRed));
}

} // namespace
} // namespace gb
