// Small sprites share atlas pages: the packing itself, and what lands in the
// screenshot when sprites from pages are drawn.

#include "platform/render/Renderer.h"
#include "platform/render/SkylinePacker.h"
#include "render/RenderTestSupport.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace gb {
namespace {

using test::Picture;

TEST(SkylinePackerTest, PlacementsStayOnThePageAndNeverOverlap) {
    struct Case {
        int page;
        int count;
        int minSide, maxSide;
        unsigned seed;
    };
    // Each row asks for far more area than its page has. The first is the plain case: a 64-pixel
    // page holds 16 squares of 16, so 24 of the 40 are refused. The others mix sizes to make an
    // uneven skyline.
    const Case cases[] = {
        {64, 40, 16, 16, 1}, {256, 400, 1, 60, 2}, {512, 400, 3, 130, 3}, {100, 50, 7, 33, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        SkylinePacker packer(c.page, c.page);
        // A fixed seed repeats the same sizes on every run with the same standard library, so a
        // failure can be reproduced.
        std::mt19937 rng(c.seed);
        std::uniform_int_distribution<int> side(c.minSide, c.maxSide);
        std::vector<PackedRect> placed;
        long area = 0;
        int refused = 0;
        for (int i = 0; i < c.count; ++i) {
            const int w = side(rng), h = side(rng);
            const auto at = packer.insert(w, h);
            // A refusal is no failure, and the loop goes on: a smaller rectangle may still fit
            // after a large one was turned away.
            if (!at) {
                ++refused;
                continue;
            }
            EXPECT_EQ(at->w, w);
            EXPECT_EQ(at->h, h);
            EXPECT_TRUE(at->x >= 0 && at->y >= 0 && at->x + w <= c.page && at->y + h <= c.page)
                << "off the page at " << at->x << ", " << at->y;
            // Two rectangles overlap when they cross on both axes. The comparisons are strict, so
            // sharing an edge is allowed: one at x 0 with width 16 and one at x 16 do not touch
            // each other's pixels.
            for (const PackedRect& o : placed)
                ASSERT_FALSE(at->x < o.x + o.w && o.x < at->x + w && at->y < o.y + o.h && o.y < at->y + h)
                    << w << "x" << h << " at " << at->x << "," << at->y << " overlaps " << o.w << "x" << o.h
                    << " at " << o.x << "," << o.y;
            placed.push_back(*at);
            area += static_cast<long>(w) * h;
        }
        // usedArea counts what was placed, not the gaps left under the skyline.
        EXPECT_EQ(packer.usedArea(), area);
        EXPECT_GT(refused, 0) << "every case asks for more than a page holds";
    }
}

TEST(SkylinePackerTest, EqualSquaresFillThePageExactly) {
    SkylinePacker packer(64, 64);
    // Sixteen squares of 256 pixels make 4096, the whole page, so this passes only if the packer
    // wastes nothing.
    for (int i = 0; i < 16; ++i)
        ASSERT_TRUE(packer.insert(16, 16)) << "square " << i;
    EXPECT_FALSE(packer.insert(16, 16));
    EXPECT_FALSE(packer.insert(1, 1));
    EXPECT_EQ(packer.usedArea(), 64 * 64);

    // A new, empty packer, so these refusals come from the sizes asked for and not from a full
    // page.
    SkylinePacker other(64, 64);
    EXPECT_FALSE(other.insert(65, 1)) << "wider than the page";
    EXPECT_FALSE(other.insert(0, 5)) << "empty";
}

TEST(SkylinePackerTest, CutPageTakesNothingBelowItsRowsAndNeverCutsAPlacement) {
    SkylinePacker packer(64, 64);
    EXPECT_EQ(packer.usedHeight(), 0);
    ASSERT_TRUE(packer.insert(16, 16));
    // This one goes beside the first, not under it, or the used height would be 40 instead of 24.
    ASSERT_TRUE(packer.insert(16, 24));
    EXPECT_EQ(packer.usedHeight(), 24);
    packer.cutTo(8);
    EXPECT_EQ(packer.height(), 24) << "cut no higher than what it holds";
    // The widths 16 + 16 + 32 use up the 64 columns at the full height of 24.
    EXPECT_TRUE(packer.insert(32, 24)) << "room beside the others, within the rows kept";
    EXPECT_FALSE(packer.insert(8, 25)) << "taller than the page now is";
    // The only gap left is over or under the first square, 16 wide and 8 high, too narrow for 32.
    EXPECT_FALSE(packer.insert(32, 1)) << "the row is full";
}

// Differs from every sprite colour below, so a place where nothing was drawn can be told from one
// a sprite covered.
constexpr Color32 kClear32{20, 30, 120, 255};
const Color kClear{kClear32};
constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kYellow{255, 255, 0, 255};

// Each test writes its own art to a temporary folder, opens a renderer on it with make, draws, and
// reads the result back with shoot. Checking real pixels shows mistakes in page coordinates that
// counting calls would not.
class AtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto art = assets_ / "art";
        // A tiny red square that lands between two green ones on a page.
        test::writeSolidPng(art / "parts/green_a.png", 8, 8, kGreen);
        test::writeSolidPng(art / "parts/red.png", 2, 2, kRed);
        test::writeSolidPng(art / "parts/green_b.png", 8, 8, kGreen);
        // Quarters: red, green / blue, white; two texels each way.
        std::vector<Color32> q(16);
        // Texels are stored row by row, four to a row: x 2, y 1 is index 6 and green.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                q[static_cast<std::size_t>(y * 4 + x)] =
                    y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
        test::writePng(art / "parts/quarters.png", 4, 4, q);
        test::writeSolidPng(art / "big/wide.png", 600, 4, kYellow); // over the atlas limit
        // 28 x 28 sprites: with their borders, four fill a 64 x 64 page.
        for (int i = 0; i < 5; ++i)
            test::writeSolidPng(art / ("page/s" + std::to_string(i) + ".png"), 28, 28, colour(i));
        // The same 28-pixel size as above, so the four parts fill one 64-pixel page when nothing
        // else is on it.
        for (const char* name : {"a", "b", "c", "d"})
            test::writeSolidPng(art / (std::string("hero/") + name + ".png"), 28, 28, kWhite);
        // Takes one of the four places on a 64-pixel page, which leaves too few for the whole hero
        // folder.
        test::writeSolidPng(art / "solo.png", 28, 28, kBlue);
        test::copyFonts(assets_ / "fonts");
    }

    // Used both to write the sprites and to check them, so sprite i and its expected colour cannot
    // drift apart. i must not be negative.
    static Color32 colour(int i) {
        const Color32 c[] = {kRed, kGreen, kBlue, kWhite, kYellow};
        return c[i % 5];
    }

    // The default page size is the renderer's own. Tests pass 64 or 256 to fill or cut a page with
    // a handful of sprites, and software picks the fallback renderer.
    Renderer make(int atlasPageSize = RendererConfig{}.atlasPageSize, bool software = false) {
        RendererConfig config;
        config.headless = true;
        config.softwareOnly = software;
        config.atlasPageSize = atlasPageSize;
        config.assetsRoot = assets_.path();
        std::string error;
        auto r = Renderer::create(config, error);
        if (!r) ADD_FAILURE() << "renderer: " << error;
        return std::move(*r);
    }

    // Saving the picture also sends out the run of quads still open, so read the call counts after
    // this. Every shot goes to the same file and replaces the one before.
    Picture shoot(Renderer& r) {
        std::string error;
        const auto path = assets_ / "shot.png";
        EXPECT_TRUE(r.saveScreenshot(path, error)) << error;
        return Picture(path);
    }

    // A small tolerance allows for rounding in blending and filtering. The points are chosen well
    // inside a shape, away from its edges.
    static void expectColour(const Picture& shot, int x, int y, Color32 c, const char* what, int tol = 3) {
        EXPECT_TRUE(Picture::near(shot.at(x, y), c, tol))
            << what << " at " << x << "," << y << ": " << test::describe(shot.at(x, y));
    }

    // Outlives the renderers, which are locals of the tests, so art can still be read at a later
    // lookup.
    test::TempFolder assets_;
};

TEST_F(AtlasTest, DifferentSmallSpritesInARowAreOneCallAndABigImageKeepsItsOwn) {
    Renderer r = make();
    const Sprite green = r.sprite("parts/green_a"), red = r.sprite("parts/red"), wide = r.sprite("big/wide");
    EXPECT_EQ(red.size(), (Size{2, 2})) << "a sprite keeps its own pixel size on a page";
    EXPECT_EQ(wide.size(), (Size{600, 4}));
    // Handles differ although the pixels share a page, so quads have to be joined by page and not
    // by handle.
    EXPECT_NE(green.texture, red.texture) << "each sprite keeps a handle of its own";
    EXPECT_EQ(r.atlasPages(), 1);

    r.beginFrame(kClear);
    r.drawQuad(green, corners(Rect{100, 100, 100, 100}));
    r.drawQuad(red, corners(Rect{250, 100, 100, 100}));
    r.drawQuad(r.sprite("parts/green_b"), corners(Rect{400, 100, 100, 100}));
    // Quads from one page gather in a run that is sent when something else interrupts it, so three
    // quads have cost no call so far.
    EXPECT_EQ(r.stats().geometryCalls, 0) << "still one open run";
    r.drawQuad(wide, corners(Rect{100, 300, 600, 40}));
    // Red is on the same page as the first run but cannot join it: the big image was drawn in
    // between, and the drawing order must hold.
    r.drawQuad(red, corners(Rect{800, 300, 100, 100}));
    TextStyle style;
    r.drawText("text", style, {100, 500});
    const Picture shot = shoot(r);
    EXPECT_EQ(r.stats().geometryCalls, 4) << "page run, big image, page again, text";
    expectColour(shot, 150, 150, kGreen, "first green");
    expectColour(shot, 300, 150, kRed, "red");
    expectColour(shot, 450, 150, kGreen, "second green");
    expectColour(shot, 400, 320, kYellow, "big image");
    expectColour(shot, 850, 350, kRed, "red after the big image");
}

// The same through GL and through the software fallback.
class AtlasBleeding : public AtlasTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AtlasBleeding, TinySpriteScaledUpShowsNothingOfItsNeighbours) {
    Renderer r = make(RendererConfig{}.atlasPageSize, GetParam());
    // The lookup order puts red between the two greens on the page. Without these neighbours the
    // test would pass even if sprites had no border.
    r.sprite("parts/green_a");
    const Sprite red = r.sprite("parts/red");
    r.sprite("parts/green_b");
    r.beginFrame(kClear);
    // Two texels over 300 pixels is 150 pixels a texel. Filtering reaches half a texel past the
    // image, so a wrong border would tint a band about 75 pixels wide.
    r.drawQuad(red, corners(Rect{100, 100, 300, 300}));
    // Coordinates past the image clamp to its edge, not into the page.
    r.drawQuad(red, corners(Rect{500, 100, 300, 300}), {}, Rect{-2, -2, 5, 5});
    // A turned mesh reaching the image's very corners.
    const Vertex tri[] = {{{900, 100}, {}, {0, 0}},
                          {{1200, 150}, {}, {1, 0}},
                          {{1000, 400}, {}, {1, 1}},
                          {{880, 300}, {}, {0, 1}}};
    const int idx[] = {0, 1, 2, 0, 2, 3};
    r.drawGeometry(red, tri, idx);
    const Picture shot = shoot(r);
    // The area inside starts one pixel in from the edge, and the strips outside leave the pixel
    // next to it alone, because edge pixels may be blended. The strips run 5 pixels past the top
    // and bottom.
    for (int x0 : {100, 500}) {
        EXPECT_EQ(shot.countDiffering(x0 + 1, 101, x0 + 299, 399, kRed, 2), 0)
            << "off-red inside the quad at x " << x0 << ", e.g. " << test::describe(shot.at(x0 + 1, 101));
        EXPECT_EQ(shot.countDiffering(x0 - 3, 95, x0 - 1, 405, kClear32, 2), 0) << "smear left of the quad";
        EXPECT_EQ(shot.countDiffering(x0 + 301, 95, x0 + 303, 405, kClear32, 2), 0)
            << "smear right of the quad";
    }
    // Looks over the whole picture, since the mesh has slanted sides that the upright boxes above
    // cannot follow.
    int greenish = 0;
    for (const Color32& p : shot.pixels())
        if (p.g > 40) ++greenish; // the clear colour has 30, red none
    EXPECT_EQ(greenish, 0) << "a neighbour on the page showed through";
    expectColour(shot, 1000, 200, kRed, "inside the mesh");
}

// The parameter goes to make as its software flag, so false runs on GL and true on the fallback.
INSTANTIATE_TEST_SUITE_P(Renderers, AtlasBleeding, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Software" : "Gl"; });

TEST_F(AtlasTest, UvSubRectangleShowsThatPartOfTheSpriteOnItsPage) {
    Renderer r = make();
    // Keeps the quarters from being the first sprite placed, so coordinates that ignored the
    // sprite's place on the page would show green.
    r.sprite("parts/green_a"); // something else on the page first
    const Sprite q = r.sprite("parts/quarters");
    struct Part {
        Rect uv;
        Color32 expected;
        const char* what;
    };
    const Part parts[] = {{{0, 0, .5f, .5f}, kRed, "top left"},
                          {{.5f, 0, .5f, .5f}, kGreen, "top right"},
                          {{0, .5f, .5f, .5f}, kBlue, "bottom left"},
                          {{.5f, .5f, .5f, .5f}, kWhite, "bottom right"}};
    r.beginFrame(kClear);
    for (int i = 0; i < 4; ++i) {
        const Part& p = parts[i];
        // Parts stand in columns at x 50, 350, 650 and 950, the quad above and its mesh below.
        const float x = 50 + 300.f * static_cast<float>(i);
        r.drawQuad(q, corners(Rect{x, 50, 200, 200}), {}, p.uv);
        // The same part as a mesh.
        const Vertex v[] = {{{x, 350}, {}, {p.uv.x, p.uv.y}},
                            {{x + 200, 350}, {}, {p.uv.x + p.uv.w, p.uv.y}},
                            {{x + 200, 550}, {}, {p.uv.x + p.uv.w, p.uv.y + p.uv.h}},
                            {{x, 550}, {}, {p.uv.x, p.uv.y + p.uv.h}}};
        const int idx[] = {0, 1, 2, 0, 2, 3};
        r.drawGeometry(q, v, idx);
    }
    const Picture shot = shoot(r);
    for (int i = 0; i < 4; ++i)
        for (int y : {150, 450}) {
            // y 150 is the middle of the quad and 450 the middle of the mesh, so one loop checks
            // both.
            const int x = 50 + 300 * i;
            // 100 pixels a texel: from 50 pixels in, the samples fall between
            // texels of the part only (nearer its edge, filtering mixes in the
            // sprite's next texel, as it would on a texture of its own).
            expectColour(shot, x + 100, y, parts[i].expected, parts[i].what);
            // 55 pixels in from the left and top edges, just past the 50 where filtering mixes in
            // the next texel. The point after it does the same at the right and bottom.
            expectColour(shot, x + 55, y - 45, parts[i].expected, parts[i].what);
            expectColour(shot, x + 145, y + 45, parts[i].expected, parts[i].what);
        }
}

TEST_F(AtlasTest, FullPageOpensANewOne) {
    // Each sprite takes 32 pixels with its border, so a page of 64 has two rows of two and the
    // fifth sprite needs another.
    Renderer r = make(64);
    std::vector<Sprite> s;
    for (int i = 0; i < 5; ++i) {
        s.push_back(r.sprite("page/s" + std::to_string(i)));
        EXPECT_EQ(r.atlasPages(), i < 4 ? 1 : 2) << "after sprite " << i;
    }
    r.beginFrame(kClear);
    for (int i = 0; i < 5; ++i)
        r.drawQuad(s[static_cast<std::size_t>(i)],
                   corners(Rect{50 + 200.f * static_cast<float>(i), 100, 150, 150}));
    const Picture shot = shoot(r);
    EXPECT_EQ(r.stats().geometryCalls, 2) << "four from the first page, one from the second";
    for (int i = 0; i < 5; ++i)
        expectColour(shot, 125 + 200 * i, 175, colour(i), ("sprite " + std::to_string(i)).c_str());
}

TEST_F(AtlasTest, PreloadedFolderSharesOnePage) {
    // Looks the parts up while drawing, so they load here one by one unless they were preloaded.
    // Returns the number of draw calls, read after the screenshot has closed the last run.
    auto drawHero = [&](Renderer& r) {
        r.beginFrame(kClear);
        int i = 0;
        for (const char* name : {"hero/a", "hero/b", "hero/c", "hero/d"})
            r.drawQuad(r.sprite(name), corners(Rect{50 + 100.f * static_cast<float>(i++), 100, 80, 80}));
        const Picture shot = shoot(r);
        for (int k = 0; k < 4; ++k)
            expectColour(shot, 90 + 100 * k, 140, kWhite, "hero part");
        return r.stats().geometryCalls;
    };
    {
        // Looked up one by one, the parts fill the solo sprite's page and spill onto another.
        Renderer r = make(64);
        r.sprite("solo");
        // Three parts fit beside solo and the fourth goes to a new page, which splits the hero
        // into two calls.
        EXPECT_EQ(drawHero(r), 2);
    }
    Renderer r = make(64);
    r.sprite("solo");
    // The folder is placed as a group: four parts do not fit in the three places left beside solo,
    // so they go to a new page together and draw in one call.
    EXPECT_EQ(r.preloadFolder("hero"), 4);
    EXPECT_EQ(r.atlasPages(), 2) << "the folder did not fit beside solo, so it took a page of its own";
    EXPECT_EQ(drawHero(r), 1);
    // The count is of images newly loaded, so a repeated preload gives 0 and adds nothing.
    EXPECT_EQ(r.preloadFolder("hero"), 0) << "loaded already";
    EXPECT_EQ(r.sprite("hero/a").size(), (Size{28, 28}));
    // A folder that does not exist gives 0 and is not listed among the missing sprites.
    EXPECT_EQ(r.preloadFolder("nowhere"), 0);
    EXPECT_TRUE(r.missingSprites().empty());
}

TEST_F(AtlasTest, GroupTakesAPageCutToTheRowsItFills) {
    Renderer r = make(256);
    EXPECT_EQ(r.preloadFolder("hero"), 4);
    // Four cells of 32 need 128 of the 256 columns and 32 rows. The page keeps 64 rows, a quarter
    // of 256, so it takes 65536 bytes at 4 a pixel instead of 262144.
    const TextureMemory m = r.textureMemory();
    EXPECT_EQ(m.atlasPages, 1);
    // Four 32-pixel cells in one row; a page opens with a quarter of its rows at least.
    EXPECT_EQ(m.atlasBytes, 4LL * 256 * 64) << "not the whole 256 x 256 page";
    EXPECT_EQ(m.imagesRead, 4u);
    r.beginFrame(kClear);
    int i = 0;
    for (const char* name : {"hero/a", "hero/b", "hero/c", "hero/d"})
        r.drawQuad(r.sprite(name), corners(Rect{50 + 100.f * static_cast<float>(i++), 100, 80, 80}));
    const Picture shot = shoot(r);
    EXPECT_EQ(r.stats().geometryCalls, 1);
    for (int k = 0; k < 4; ++k) {
        expectColour(shot, 90 + 100 * k, 140, kWhite, "hero part");
        // Compares the whole quad and not just its middle: coordinates still measured against 256
        // rows would read the wrong part of the shortened page.
        EXPECT_EQ(shot.countDiffering(50 + 100 * k, 100, 129 + 100 * k, 179, kWhite, 2), 0)
            << "part " << k << " shows something of its page beside it";
    }
}

TEST_F(AtlasTest, ArtLetGoFreesItsTexturesAndLoadsAgainOnLookup) {
    Renderer r = make();
    const Sprite red = r.sprite("parts/red");
    r.sprite("big/wide");
    // Marked missing before the release, so that the check at the end can show a second lookup
    // does not report it again.
    r.sprite("nowhere/ghost");
    const TextureMemory before = r.textureMemory();
    EXPECT_EQ(before.atlasPages, 1);
    EXPECT_EQ(before.artTextures, 1) << "the big image";
    // The epoch rises when art is released, which lets code that keeps sprite handles notice that
    // they are out of date.
    const std::uint64_t epoch = r.spriteEpoch();

    r.releaseArt();
    const TextureMemory after = r.textureMemory();
    EXPECT_EQ(after.atlasPages, 0);
    EXPECT_EQ(after.atlasBytes, 0);
    EXPECT_EQ(after.artTextures, 0);
    EXPECT_EQ(after.artBytes, 0);
    EXPECT_EQ(after.otherTextures, before.otherTextures) << "the marker and texts stay";
    EXPECT_GT(r.spriteEpoch(), epoch);
    // The peak is a high-water mark and does not fall when textures are freed.
    EXPECT_GE(after.peakBytes, before.bytes());

    r.beginFrame(kClear);
    // Drawn before the new lookup. The old handle stays harmless even though its name is loaded
    // again straight after.
    r.drawQuad(red, corners(Rect{100, 100, 100, 100})); // stale: draws nothing
    r.drawQuad(r.sprite("parts/red"), corners(Rect{300, 100, 100, 100}));
    r.drawQuad(r.sprite("nowhere/ghost"), corners(Rect{500, 100, 100, 100}));
    const Picture shot = shoot(r);
    expectColour(shot, 150, 150, kClear32, "a handle from before the art went");
    expectColour(shot, 350, 150, kRed, "read again");
    EXPECT_EQ(r.missingSprites(), std::vector<std::string>{"nowhere/ghost"}) << "reported once";
    EXPECT_TRUE(r.sprite("nowhere/ghost").missing);
}

TEST_F(AtlasTest, SpritesNotedWhileCollectingLoadTogetherAtTheEnd) {
    Renderer r = make();
    // Until collecting ends, a lookup hands out a handle and the image size but reads no pixels,
    // so drawing with it leaves the background.
    r.beginCollectingSprites();
    const Sprite red = r.sprite("parts/red");
    EXPECT_EQ(red.size(), (Size{2, 2})) << "known from the file before it is read";
    EXPECT_TRUE(r.sprite("nowhere/ghost").missing) << "no file: reported at once";
    r.beginFrame(kClear);
    r.drawQuad(red, corners(Rect{100, 100, 100, 100}));
    const Picture early = shoot(r);
    expectColour(early, 150, 150, kClear32, "noted, not read yet");
    // The try at the missing file counts as one read; red has not added to the count yet.
    EXPECT_EQ(r.textureMemory().imagesRead, 1u) << "only the missing one was tried";

    // Red is in this list and was noted above as well. It is loaded once, so the result is 3: red,
    // green and the wide image.
    const std::string also[] = {"parts/green_a", "parts/red", "big/wide"};
    EXPECT_EQ(r.endCollectingSprites(also), 3);
    EXPECT_EQ(r.atlasPages(), 1);
    // Handles given out while collecting must stay good, since callers may have kept them.
    EXPECT_EQ(r.sprite("parts/red").texture, red.texture) << "the handle given out holds the image";
    r.beginFrame(kClear);
    r.drawQuad(red, corners(Rect{100, 100, 100, 100}));
    r.drawQuad(r.sprite("parts/green_a"), corners(Rect{300, 100, 100, 100}));
    r.drawQuad(r.sprite("big/wide"), corners(Rect{100, 300, 600, 40}));
    const Picture shot = shoot(r);
    expectColour(shot, 150, 150, kRed, "collected");
    expectColour(shot, 350, 150, kGreen, "also wanted");
    expectColour(shot, 400, 320, kYellow, "too big for a page");
    // One try at the missing file plus three images.
    EXPECT_EQ(r.textureMemory().imagesRead, 4u) << "each read once";
}

} // namespace
} // namespace gb
