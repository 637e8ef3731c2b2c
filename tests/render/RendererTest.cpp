// The headless renderer: what lands in the screenshot.

#include "platform/render/Renderer.h"

#include "render/RenderTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <span>
#include <vector>

namespace gb {
namespace {

using test::Picture;

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kClear32{20, 30, 120, 255};
const Color kClear{kClear32};

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto art = assets_ / "art";
        test::writePng(art / "ui/white.png", 1, 1, {kWhite});
        // Left half red, right half green.
        test::writePng(art / "ui/halves.png", 4, 1,
                       {{255, 0, 0, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}});
        // Opaque white beside fully transparent black: the classic dark-fringe case.
        test::writePng(art / "fx/edge.png", 2, 1, {kWhite, {0, 0, 0, 0}});
        // Colour under zero or partial alpha, as image editors leave it.
        test::writePng(art / "fx/ghost.png", 1, 1, {{255, 255, 255, 0}});
        test::writePng(art / "fx/halfred.png", 1, 1, {{255, 0, 0, 128}});
        test::writePng(art / "fx/a.png", 2, 2,
                       {{255, 128, 0, 255}, {0, 128, 255, 255}, {255, 255, 0, 255}, {0, 0, 0, 128}});
        test::writePng(art / "fx/b.png", 2, 2,
                       {{40, 200, 40, 255}, {200, 40, 200, 200}, {255, 255, 255, 60}, {90, 90, 90, 255}});
        // Fully opaque: drawn without blending when its tint is opaque too.
        test::writePng(art / "fx/solid.png", 2, 2,
                       {{200, 40, 40, 255}, {200, 40, 40, 255}, {200, 40, 40, 255}, {200, 40, 40, 255}});
        test::copyFonts(assets_ / "fonts");
    }

    Renderer make(bool software = false, int atlasPageSize = RendererConfig{}.atlasPageSize,
                  bool textPages = true) {
        RendererConfig config;
        config.headless = true;
        config.softwareOnly = software;
        config.atlasPageSize = atlasPageSize;
        config.textPages = textPages;
        config.assetsRoot = assets_.path();
        std::string error;
        auto r = Renderer::create(config, error);
        if (!r) ADD_FAILURE() << "renderer: " << error;
        return std::move(*r);
    }

    Picture shoot(Renderer& r, const std::string& name = "shot.png") {
        std::string error;
        const auto path = assets_ / name;
        EXPECT_TRUE(r.saveScreenshot(path, error)) << error;
        return Picture(path);
    }

    test::TempFolder assets_;
};

TEST_F(RendererTest, HeadlessFrameIsGlAt1280x720) {
    Renderer r = make();
    EXPECT_TRUE(r.accelerated()) << "fell back to " << r.driverName();
    EXPECT_EQ(r.outputSize(), (Size{1280, 720}));
    r.beginFrame(kClear);
    const Picture shot = shoot(r);
    EXPECT_EQ(shot.width(), 1280);
    EXPECT_EQ(shot.height(), 720);
    EXPECT_EQ(shot.countDiffering(0, 0, 1280, 720, kClear32, 1), 0);
}

// The same scene through GL and through the software fallback.
class RendererPicture : public RendererTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RendererPicture, QuadTintRotationAndTextLandWhereDrawn) {
    Renderer r = make(GetParam());
    r.beginFrame(kClear);
    const Sprite white = r.sprite("ui/white");
    ASSERT_TRUE(white.valid());
    EXPECT_FALSE(white.missing);
    EXPECT_EQ(white.size(), (Size{1, 1}));
    r.drawQuad(white, corners(Rect{100, 100, 200, 100}), Color{1, 0, 0, 1});
    // A square turned 45 degrees: a diamond with its centre at (640, 360).
    const Vec2 c{640, 360};
    r.drawQuad(white, {c + Vec2{0, -100}, c + Vec2{100, 0}, c + Vec2{0, 100}, c + Vec2{-100, 0}},
               Color{0, 1, 0, 1});
    TextStyle style;
    style.size = 40;
    r.drawText("Gatebreak", style, {800, 520});
    const Size textSize = r.measureText("Gatebreak", style);
    const Picture shot = shoot(r);

    struct Probe {
        int x, y;
        Color32 expected;
        const char* what;
    };
    const Probe probes[] = {
        {200, 150, {255, 0, 0, 255}, "inside the tinted quad"},
        {105, 105, {255, 0, 0, 255}, "near the quad's corner"},
        {95, 150, kClear32, "left of the quad"},
        {200, 205, kClear32, "below the quad"},
        {640, 360, {0, 255, 0, 255}, "diamond centre"},
        {640, 270, {0, 255, 0, 255}, "near the diamond's top tip"},
        {720, 280, kClear32, "corner of the diamond's box, outside it"},
        {1000, 100, kClear32, "empty screen"},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(Picture::near(shot.at(p.x, p.y), p.expected, 3))
            << p.what << ": " << test::describe(shot.at(p.x, p.y));

    ASSERT_GT(textSize.w, 100);
    ASSERT_GT(textSize.h, 30);
    const int inked = shot.countDiffering(800, 520, 800 + textSize.w, 520 + textSize.h, kClear32, 40);
    EXPECT_GT(inked, 200) << "the text left no mark";
    EXPECT_EQ(shot.countDiffering(800 + textSize.w + 2, 500, 1280, 600, kClear32, 1), 0)
        << "ink right of the text";
    EXPECT_EQ(shot.countDiffering(780, 520 + textSize.h + 2, 1280, 720, kClear32, 1), 0)
        << "ink below the text";
}

INSTANTIATE_TEST_SUITE_P(Renderers, RendererPicture, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Software" : "Gl"; });

TEST_F(RendererTest, AlphaBlendsWithoutDarkFringes) {
    Renderer r = make();
    r.beginFrame(Color{1, 1, 1, 1});
    // Stretched 100x: linear filtering mixes the opaque white texel with the
    // transparent one. Blended over white that must stay white throughout.
    r.drawQuad(r.sprite("fx/edge"), corners(Rect{100, 100, 400, 100}));
    r.fillRect(Rect{600, 100, 200, 100}, Color{0, 0, 0, 1});
    // Half-transparent tint over black gives half grey.
    r.drawQuad(r.sprite("ui/white"), corners(Rect{620, 120, 160, 60}), Color{1, 1, 1, 0.5f});
    // Over black: an invisible pixel adds nothing; half-alpha red gives dark red.
    r.fillRect(Rect{100, 300, 400, 100}, Color{0, 0, 0, 1});
    r.drawQuad(r.sprite("fx/ghost"), corners(Rect{110, 310, 180, 80}));
    r.drawQuad(r.sprite("fx/halfred"), corners(Rect{310, 310, 180, 80}));
    const Picture shot = shoot(r);
    EXPECT_TRUE(Picture::near(shot.at(200, 350), {0, 0, 0, 255}, 1)) << test::describe(shot.at(200, 350));
    EXPECT_TRUE(Picture::near(shot.at(400, 350), {128, 0, 0, 255}, 2)) << test::describe(shot.at(400, 350));
    EXPECT_EQ(shot.countDiffering(100, 100, 500, 200, kWhite, 3), 0)
        << "darkened edge at " << test::describe(shot.at(300, 150));
    EXPECT_TRUE(Picture::near(shot.at(700, 150), {128, 128, 128, 255}, 3))
        << test::describe(shot.at(700, 150));
    EXPECT_TRUE(Picture::near(shot.at(610, 110), {0, 0, 0, 255}, 0));
}

TEST_F(RendererTest, UvRectangleShowsOnlyThatPartOfTheImage) {
    Renderer r = make();
    r.beginFrame(kClear);
    const Sprite halves = r.sprite("ui/halves");
    r.drawQuad(halves, corners(Rect{100, 100, 200, 100}), {}, Rect{0.5f, 0, 0.5f, 1});
    r.drawQuad(halves, corners(Rect{400, 100, 200, 100}), {}, Rect{0, 0, 0.5f, 1});
    const Picture shot = shoot(r);
    EXPECT_TRUE(Picture::near(shot.at(150, 150), {0, 255, 0, 255}, 3)) << test::describe(shot.at(150, 150));
    EXPECT_TRUE(Picture::near(shot.at(250, 150), {0, 255, 0, 255}, 3)) << test::describe(shot.at(250, 150));
    EXPECT_TRUE(Picture::near(shot.at(450, 150), {255, 0, 0, 255}, 3)) << test::describe(shot.at(450, 150));
    EXPECT_TRUE(Picture::near(shot.at(550, 150), {255, 0, 0, 255}, 3)) << test::describe(shot.at(550, 150));
}

TEST_F(RendererTest, MissingSpriteIsReportedOnceAndDrawsAMagentaMarker) {
    Renderer r = make();
    const Sprite a = r.sprite("nowhere/ghost");
    const Sprite b = r.sprite("nowhere/ghost");
    EXPECT_TRUE(a.missing);
    EXPECT_TRUE(b.missing);
    EXPECT_GT(a.width, 0) << "a missing sprite still has a size to lay out with";
    EXPECT_EQ(r.missingSprites(), std::vector<std::string>{"nowhere/ghost"});

    r.beginFrame(kClear);
    r.drawQuad(a, corners(Rect{100, 100, 200, 200}), Color{0, 0, 0, 0});
    const Vertex tri[] = {{{400, 100}, {}, {0, 0}}, {{600, 100}, {}, {1, 0}}, {{400, 300}, {}, {0, 1}}};
    const int ok[] = {0, 1, 2};
    r.drawGeometry(a, tri, ok);
    // Indices past the vertices are refused, not read.
    const int bad[] = {0, 1, 7};
    r.drawGeometry(r.sprite("ui/white"), tri, bad);
    const Picture shot = shoot(r);
    const Color32 m = shot.at(150, 150);
    EXPECT_TRUE(m.r > 200 && m.g < 10 && m.b > 200) << "marker is " << test::describe(m);
    EXPECT_GT(shot.countDiffering(100, 100, 300, 300, kClear32, 10), 200 * 200 - 10)
        << "marker ignores the tint";
    EXPECT_GT(shot.countDiffering(410, 110, 480, 180, kClear32, 10), 0) << "mesh with the marker not drawn";
}

// Without the atlas every sprite is its own texture and each run of one is a
// call; with it both sprites share a page and the whole scene is one call.
// Either way the picture is the one drawn quad by quad.
TEST_F(RendererTest, BatchedDrawingMatchesUnbatchedInOneCallPerTextureRun) {
    struct Case {
        int atlasPageSize;
        int batchedCalls;
        const char* what;
    };
    const Case cases[] = {{0, 12, "own textures"}, {RendererConfig{}.atlasPageSize, 1, "atlas"}};
    std::vector<Picture> batchedShots;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renderer r = make(false, c.atlasPageSize);
        const Sprite tex[2] = {r.sprite("fx/a"), r.sprite("fx/b")};
        auto drawScene = [&] {
            std::mt19937 rng(7);
            std::uniform_real_distribution<float> u(0, 1);
            r.beginFrame(kClear);
            for (int i = 0; i < 300; ++i) {
                const int run = i / 25; // 12 runs of 25 quads, alternating textures
                const Vec2 at{40 + u(rng) * 1200, 40 + u(rng) * 640};
                const float angle = u(rng) * 6.283f, half = 10 + u(rng) * 40;
                QuadCorners q;
                for (int k = 0; k < 4; ++k) {
                    const float a = angle + k * 1.5708f;
                    q[static_cast<std::size_t>(k)] = at + Vec2{std::cos(a), std::sin(a)} * half;
                }
                r.drawQuad(tex[run % 2], q, Color{u(rng), u(rng), u(rng), 0.3f + 0.7f * u(rng)});
            }
        };
        drawScene();
        const Picture batched = shoot(r, "batched.png");
        EXPECT_EQ(r.stats().geometryCalls, c.batchedCalls);
        EXPECT_EQ(r.stats().triangles, 600);

        r.setBatching(false);
        drawScene();
        const Picture unbatched = shoot(r, "unbatched.png");
        EXPECT_EQ(r.stats().geometryCalls, 300);

        ASSERT_EQ(batched.pixels().size(), unbatched.pixels().size());
        int differing = 0;
        for (std::size_t i = 0; i < batched.pixels().size(); ++i)
            if (!(batched.pixels()[i] == unbatched.pixels()[i])) ++differing;
        EXPECT_EQ(differing, 0);
        EXPECT_GT(batched.countDiffering(0, 0, 1280, 720, kClear32, 4), 10000) << "nothing was drawn";
        batchedShots.push_back(batched);
    }
    // A sprite on a page filters exactly as it did on its own texture.
    ASSERT_EQ(batchedShots.size(), 2u);
    int off = 0;
    for (std::size_t i = 0; i < batchedShots[0].pixels().size(); ++i)
        if (!Picture::near(batchedShots[0].pixels()[i], batchedShots[1].pixels()[i], 2)) ++off;
    EXPECT_EQ(off, 0) << "the atlas changed the picture";
}

// The benchmark's bare loop covers the area asked for, in the squares asked for where they fit on
// the output, and draws them.
TEST_F(RendererTest, TheBareLoopCoversTheAreaAskedInTheSquaresAsked) {
    constexpr double kScreen = 1280.0 * 720.0;
    const struct {
        double pixels;
        int quads;
        const char* what;
    } cases[] = {
        {0.5 * kScreen, 200, "half a screen"},
        {2.5 * kScreen, 600, "over the output again"},
        {2.5 * kScreen, 1, "one square would not fit: more of them"},
        {1000, 5000, "tiny squares"},
    };
    Renderer r = make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        r.beginFrame(Color{0, 0, 0, 1});
        EXPECT_NEAR(r.fillBare(c.pixels, c.quads), c.pixels, c.pixels * 1e-3);
        EXPECT_GT(shoot(r).countDiffering(0, 0, 1280, 720, Color32{0, 0, 0, 255}, 4), 0);
        r.present();
    }
}

// An opaque image at full alpha replaces what is behind it, blended or not; a see-through tint or
// additive light over it still mixes with what is behind.
TEST_F(RendererTest, AnOpaqueImageCoversAsBlendedAndStillFadesWhenTinted) {
    Renderer r = make(false, 0);
    const Sprite solid = r.sprite("fx/solid");
    const struct {
        Color tint;
        BlendMode blend;
        Color32 want;
        const char* what;
    } cases[] = {
        {Color{1, 1, 1, 1}, BlendMode::Alpha, {200, 40, 40, 255}, "opaque"},
        {Color{1, 1, 1, 0.5f}, BlendMode::Alpha, {100, 20, 148, 255}, "half see-through over blue"},
        {Color{1, 1, 1, 1}, BlendMode::Additive, {200, 40, 255, 255}, "added onto blue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        r.beginFrame(kClear);
        r.fillRect({0, 0, 400, 400}, Color{0, 0, 1, 1});
        r.drawQuad(solid, corners(Rect{100, 100, 200, 200}), c.tint, {0, 0, 1, 1}, c.blend);
        EXPECT_TRUE(Picture::near(shoot(r).at(200, 200), c.want, 2));
        r.present();
    }
}

// A quad wholly beyond one side of the output is not handed to SDL at all; one that reaches
// onto it is.
TEST_F(RendererTest, QuadsWhollyOffTheOutputAreLeftOut) {
    Renderer r = make();
    const Sprite white = r.sprite("ui/white");
    r.beginFrame(kClear);
    for (Rect off : {Rect{-60, 100, 50, 50}, Rect{1290, 100, 50, 50}, Rect{100, -80, 50, 50},
                     Rect{100, 730, 50, 50}, Rect{1280, 720, 10, 10}})
        r.drawQuad(white, corners(off));
    r.drawQuad(white, corners(Rect{-25, 300, 50, 50}));
    const Picture shot = shoot(r);
    EXPECT_EQ(r.stats().triangles, 2);
    EXPECT_TRUE(Picture::near(shot.at(10, 325), kWhite, 2));
    r.present();
}

TEST_F(RendererTest, NestedClipsIntersectAndPopBack) {
    Renderer r = make();
    r.beginFrame(kClear);
    r.pushClip(Rect{100, 100, 200, 200});
    r.pushClip(Rect{200, 200, 300, 300});
    r.fillRect(Rect{0, 0, 1280, 720}, Color{1, 0, 0, 1});
    r.popClip();
    r.fillRect(Rect{0, 0, 150, 150}, Color{0, 1, 0, 1});
    r.popClip();
    r.fillRect(Rect{1200, 0, 80, 80}, Color{0, 0, 1, 1});
    const Picture shot = shoot(r);
    EXPECT_EQ(shot.countDiffering(200, 200, 300, 300, {255, 0, 0, 255}, 2), 0) << "intersection not filled";
    EXPECT_TRUE(Picture::near(shot.at(150, 250), kClear32, 1)) << "outer clip alone let the fill through";
    EXPECT_TRUE(Picture::near(shot.at(350, 250), kClear32, 1)) << "inner clip alone let the fill through";
    EXPECT_TRUE(Picture::near(shot.at(120, 120), {0, 255, 0, 255}, 2)) << "outer clip lost after pop";
    EXPECT_TRUE(Picture::near(shot.at(50, 50), kClear32, 1)) << "outer clip not applied after pop";
    EXPECT_TRUE(Picture::near(shot.at(1240, 40), {0, 0, 255, 255}, 2)) << "clip left on after the last pop";
}

TEST_F(RendererTest, TextIsUtf8AndCachedByFontSizeColourAndEffect) {
    Renderer r = make();
    r.beginFrame(kClear);
    TextStyle style;
    style.size = 32;
    // Vietnamese letters take one glyph each with the advance of the bare letter.
    EXPECT_EQ(r.measureText("Việt Nam", style).w, r.measureText("Viet Nam", style).w);
    EXPECT_EQ(r.measureText("Tiếng", style).w, r.measureText("Tieng", style).w);

    const int rendered = r.stats().textRenders;
    const Sprite a = r.text("Level 12", style);
    const Sprite again = r.text("Level 12", style);
    EXPECT_EQ(a.texture, again.texture);
    EXPECT_EQ(r.stats().textRenders, rendered + 1);
    TextStyle red = style;
    red.color = {255, 0, 0, 255};
    TextStyle bold = style;
    bold.face = FontFace::Bold;
    TextStyle outlined = style;
    outlined.effect = TextEffect::Outline;
    outlined.effectSize = 3;
    TextStyle shadowed = style;
    shadowed.effect = TextEffect::Shadow;
    shadowed.effectSize = 4;
    for (const TextStyle* s : {&red, &bold, &outlined, &shadowed})
        EXPECT_NE(r.text("Level 12", *s).texture, a.texture);
    EXPECT_EQ(r.text("Level 12", outlined).width, a.width + 6);
    EXPECT_EQ(r.text("Level 12", outlined).height, a.height + 6);
    EXPECT_EQ(r.text("Level 12", shadowed).width, a.width + 4);
    EXPECT_GT(r.text("Level 12", bold).width, a.width);

    TextStyle wrapped = style;
    wrapped.wrapWidth = a.width / 2;
    const Size w = r.measureText("Level 12", wrapped);
    EXPECT_LE(w.w, a.width / 2);
    EXPECT_GE(w.h, 2 * a.height - 4);

    const Sprite empty = r.text("", style);
    EXPECT_FALSE(empty.valid());
    EXPECT_GT(empty.height, 0);
    r.drawText("", style, {10, 10}); // draws nothing, and does not fail
}

TEST_F(RendererTest, OutlineSurroundsTheLetters) {
    Renderer r = make();
    r.beginFrame(Color{0, 0, 1, 1});
    TextStyle style;
    style.size = 60;
    style.face = FontFace::Bold;
    style.effect = TextEffect::Outline;
    style.effectSize = 4;
    style.color = {255, 255, 255, 255};
    style.effectColor = {0, 0, 0, 255};
    const Size size = r.measureText("I", style);
    r.drawText("I", style, {100, 100});
    const Picture shot = shoot(r);
    // Across the middle of the stem: blue, black outline, white body, black, blue.
    const int y = 100 + size.h / 2;
    std::vector<char> bands;
    for (int x = 95; x < 100 + size.w + 5; ++x) {
        const Color32 p = shot.at(x, y);
        const char k = p.b > 200 && p.r < 50 ? 'u' : p.r > 200 ? 'w' : p.r < 40 && p.b < 40 ? 'k' : '?';
        if (k != '?' && (bands.empty() || bands.back() != k)) bands.push_back(k);
    }
    EXPECT_EQ(std::string(bands.begin(), bands.end()), "ukwku");
}

TEST_F(RendererTest, AShortLabelComesBackWithoutBeingRasterisedAgain) {
    Renderer r = make();
    TextStyle style;
    r.beginFrame(kClear);
    r.text("9.5", style); // a cooldown's tenths: back at every use of the skill
    r.text("12.5 seconds", style);
    for (std::uint32_t i = 0; i < 400; ++i)
        r.beginFrame(kClear);
    const int before = r.stats().textRenders;
    r.text("9.5", style);
    EXPECT_EQ(r.stats().textRenders, before) << "still kept";
    r.text("12.5 seconds", style);
    EXPECT_EQ(r.stats().textRenders, before + 1) << "a longer string goes after a few seconds";
}

TEST_F(RendererTest, DroppedTextHandlesDrawNothing) {
    Renderer r = make();
    TextStyle style;
    r.beginFrame(kClear);
    const Sprite old = r.text("99999999", style); // longer than a short label, which stays a minute
    for (std::uint32_t i = 0; i < 400; ++i)
        r.beginFrame(kClear); // never drawn meanwhile
    const int before = r.stats().textRenders;
    // Another string may now reuse the texture slot; the old handle must not show it.
    const Sprite fresh = r.text("DIFFERENT TEXT", style);
    EXPECT_EQ(r.stats().textRenders, before + 1);
    r.drawQuad(old, corners(Rect{0, 0, 400, 400}));
    const Picture shot = shoot(r);
    EXPECT_EQ(shot.countDiffering(0, 0, 400, 400, kClear32, 1), 0);
    EXPECT_TRUE(fresh.valid());
}

TEST_F(RendererTest, ScreenshotIntoMissingFolderFailsWithTheReason) {
    Renderer r = make();
    r.beginFrame(kClear);
    std::string error;
    const auto path = assets_ / "no/such/folder/shot.png";
    EXPECT_FALSE(r.saveScreenshot(path, error));
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
}

} // namespace
} // namespace gb

namespace gb {
namespace {

// The looks of the game's floating numbers and labels: a hit, a critical hit, a gold gain, a
// cooldown's tenths, a shadowed label.
struct Label {
    const char* text;
    TextStyle style;
};

std::vector<Label> gameLabels() {
    TextStyle hit;
    hit.face = FontFace::Bold;
    hit.size = 56;
    hit.color = {255, 255, 255, 255};
    hit.effect = TextEffect::Outline;
    hit.effectColor = {40, 10, 10, 255};
    hit.effectSize = 3;
    TextStyle critical = hit;
    critical.size = 80;
    critical.color = {255, 150, 40, 255};
    critical.effectColor = {60, 12, 8, 255};
    critical.effectSize = 6;
    TextStyle gold = hit;
    gold.size = 48;
    gold.color = {255, 220, 60, 255};
    gold.effectColor = {60, 36, 8, 255};
    TextStyle tenths;
    tenths.size = 30;
    TextStyle shadowed = tenths;
    shadowed.effect = TextEffect::Shadow;
    shadowed.effectSize = 2;
    return {{"-57", hit}, {"-1284", critical}, {"+25", gold}, {"9.5", tenths}, {"Level 12", shadowed}};
}

// Each label at several points of a fade, at the given scales (a pop).
void drawGameLabels(Renderer& r, std::span<const float> scales) {
    r.beginFrame(Color{0.3f, 0.5f, 0.2f, 1});
    float y = 4;
    for (const Label& l : gameLabels()) {
        float x = 4;
        for (float alpha : {1.f, 0.55f, 0.2f}) {
            for (float scale : scales) {
                r.drawText(l.text, l.style, {x, y}, {0, 0}, scale, Color{1, 1, 1, alpha});
                x += 140;
            }
        }
        y += 140;
    }
}

TEST_F(RendererTest, LabelsOnTheSharedTextPagesLookAsWithTexturesOfTheirOwn) {
    // Drawn at their size, the same pixels; scaled, filtering's rounding on another texture
    // may move a channel by one.
    const struct {
        std::vector<float> scales;
        int tolerance;
    } cases[] = {{{1.f}, 0}, {{0.83f, 1.7f}, 1}};
    for (const auto& c : cases) {
        const Picture own = [&] {
            Renderer r = make(false, RendererConfig{}.atlasPageSize, false);
            drawGameLabels(r, c.scales);
            return shoot(r, "own.png");
        }();
        Renderer r = make();
        drawGameLabels(r, c.scales);
        drawGameLabels(r, c.scales); // the second time from the pages
        const Picture paged = shoot(r, "paged.png");
        ASSERT_EQ(paged.pixels().size(), own.pixels().size());
        int differing = 0;
        for (std::size_t i = 0; i < own.pixels().size(); ++i)
            if (!Picture::near(own.pixels()[i], paged.pixels()[i], c.tolerance)) ++differing;
        EXPECT_EQ(differing, 0) << "scaled " << c.scales.front();
    }
}

TEST_F(RendererTest, TextPagesReuseTheCellShownLongestAgoAndNeverOneShownThisFrame) {
    TextStyle style;
    style.size = 60; // four digits take a cell of the largest size
    auto name = [](int i) { return std::to_string(1000 + i); };
    auto drawn = [&](Renderer& r, const Sprite& s, const std::string& file) {
        r.beginFrame(kClear);
        r.drawQuad(s, corners(Rect{10, 10, static_cast<float>(s.width), static_cast<float>(s.height)}));
        return shoot(r, file);
    };
    // More strings in one frame than the pages have cells of their size.
    constexpr int kStrings = 200;
    const std::vector<int> checked = {0, 5, kStrings - 1, 4000};
    std::vector<Picture> expected;
    {
        Renderer r = make(false, RendererConfig{}.atlasPageSize, false);
        for (int i : checked)
            expected.push_back(drawn(r, r.text(name(i), style), "own.png"));
    }
    Renderer r = make();
    r.beginFrame(kClear);
    std::vector<Sprite> shown;
    for (int i = 0; i < kStrings; ++i)
        shown.push_back(r.text(name(i), style));
    for (std::size_t k = 0; k < 3; ++k) {
        const Sprite& s = shown[static_cast<std::size_t>(checked[k])];
        EXPECT_EQ(drawn(r, s, "paged.png").pixels(), expected[k].pixels()) << name(checked[k]);
    }

    // Every string but the first is shown again; a new one takes the first one's cell.
    r.beginFrame(kClear);
    for (int i = 1; i < kStrings; ++i)
        r.text(name(i), style);
    const int before = r.stats().textRenders;
    const Sprite fresh = r.text(name(4000), style);
    EXPECT_EQ(r.stats().textRenders, before + 1);
    EXPECT_EQ(r.text(name(kStrings - 1), style).texture, shown.back().texture) << "shown this frame";
    EXPECT_EQ(drawn(r, fresh, "fresh.png").pixels(), expected[3].pixels());
    EXPECT_EQ(drawn(r, shown[0], "stale.png").countDiffering(0, 0, 1280, 720, kClear32, 1), 0)
        << "the first string's handle shows what took its cell";

    // Asked again with the new one shown in the same frame, it takes another cell.
    r.text(name(4000), style);
    const Sprite again = r.text(name(0), style);
    EXPECT_FALSE(again.texture == shown[0].texture && again.generation == shown[0].generation);
    EXPECT_EQ(drawn(r, again, "again.png").pixels(), expected[0].pixels());
    EXPECT_EQ(drawn(r, fresh, "fresh.png").pixels(), expected[3].pixels()) << "its cell was given again";
}

} // namespace
} // namespace gb
