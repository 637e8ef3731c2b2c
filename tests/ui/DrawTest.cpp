// What the canvases put on the screen: fill methods cut the right part of
// the image, and the order, groups, masks and labels come out as drawn.

#include "platform/core/Assets.h"
#include "platform/core/SceneDump.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/Text.h"
#include "render/RenderTestSupport.h"
#include "ui/UiFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace gb {
namespace {

using test::Picture;

// Draws small canvases with a headless renderer, saves the frame as a PNG and checks colours at
// chosen pixels. A test builds a UiWorld, ticks it, and passes it to shoot(), which returns the
// picture to probe. The frame is cleared to black, so a black probe means that nothing is visible
// there. Positions are canvas pixels with y down, read one to one from the picture.
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kYellow{255, 255, 0, 255};

// GoogleTest builds a new fixture for each test, so every test has its own folder, images and
// renderer.
class UiDraw : public ::testing::Test {
protected:
    void SetUp() override {
        // Four texels of each colour, so filtering blends only at the seam.
        test::writePng(assets_ / "art/ui/halves.png", 8, 1,
                       {kRed, kRed, kRed, kRed, kGreen, kGreen, kGreen, kGreen}); // left red, right green
        test::writePng(assets_ / "art/ui/stack.png", 1, 8,
                       {kRed, kRed, kRed, kRed, kGreen, kGreen, kGreen, kGreen}); // top red, bottom green
        // The images and fonts are put in place before the renderer is created on the same folder.
        test::copyFonts(assets_ / "fonts");
        std::string error;
        renderer_ = Renderer::create(RendererConfig{.headless = true, .assetsRoot = assets_.path()}, error);
        // A fatal failure in SetUp keeps the test body from running, so shoot() can use renderer_
        // without checking it.
        ASSERT_TRUE(renderer_) << error;
    }

    // Does not tick the world: the caller ticks first when layout or animation has to catch up. A
    // second call in one test overwrites the same shot.png.
    Picture shoot(test::UiWorld& u) {
        renderer_->beginFrame(Color(kBlack));
        u.ui->drawCanvases(*renderer_);
        std::string error;
        const auto path = assets_ / "shot.png";
        // EXPECT, not ASSERT: the ASSERT macros return without a value, which a function returning
        // a Picture cannot do.
        EXPECT_TRUE(renderer_->saveScreenshot(path, error)) << error;
        renderer_->present();
        return Picture(path);
    }

    // Declared before renderer_, so it is destroyed after it and the folder outlives the renderer
    // that was given it as its assets root.
    test::TempFolder assets_;
    std::optional<Renderer> renderer_;
};

struct FillCase {
    const char* name;
    Image::FillMethod method;
    // The side the fill starts from, which depends on the method: in the cases below 0 is left and
    // 1 right for horizontal, 0 bottom and 1 top for vertical, 0 bottom and 2 top for radial.
    int origin;
    bool clockwise;
    float amount;
    // Null leaves the image without a sprite; the filled part is then expected to be white.
    const char* sprite;
    // Offsets from the image's centre in canvas pixels (y down) and the colour there.
    std::vector<std::pair<Vec2, Color32>> probes;
};

TEST_F(UiDraw, FillMethodsShowTheRightPartOfTheImage) {
    using M = Image::FillMethod;
    // The centres of the four quarters of the 200 by 200 image, well away from the edges of a
    // radial quarter.
    const Vec2 ul{-50, -50}, ur{50, -50}, ll{-50, 50}, lr{50, 50};
    // Half from the left fills offsets -100 to 0, so -75 and -25 are drawn and 25 is not. Red at
    // -25 also shows that the image is cut and not squeezed: squeezed into that half, its green
    // part would lie there. A texel is 25 pixels wide here, so blending at the seam stays within
    // about 12 pixels of the centre and misses the probes. Clockwise from the bottom goes lower
    // left, upper left, upper right, lower right, so three quarters leaves the lower right black.
    const std::vector<FillCase> cases = {
        {"horizontal from the left",
         M::Horizontal,
         0,
         true,
         0.5f,
         "ui/halves",
         {{{-75, 0}, kRed}, {{-25, 0}, kRed}, {{25, 0}, kBlack}, {{75, 0}, kBlack}}},
        {"horizontal from the right",
         M::Horizontal,
         1,
         true,
         0.25f,
         "ui/halves",
         {{{75, 0}, kGreen}, {{25, 0}, kBlack}, {{-75, 0}, kBlack}}},
        {"vertical from the bottom",
         M::Vertical,
         0,
         true,
         0.5f,
         "ui/stack",
         {{{0, 50}, kGreen}, {{0, -50}, kBlack}}},
        {"vertical from the top",
         M::Vertical,
         1,
         true,
         0.5f,
         "ui/stack",
         {{{0, -50}, kRed}, {{0, 50}, kBlack}}},
        {"radial quarter clockwise from the bottom",
         M::Radial360,
         0,
         true,
         0.25f,
         nullptr,
         {{ll, kWhite}, {lr, kBlack}, {ul, kBlack}, {ur, kBlack}}},
        {"radial quarter anticlockwise from the bottom",
         M::Radial360,
         0,
         false,
         0.25f,
         nullptr,
         {{lr, kWhite}, {ll, kBlack}, {ul, kBlack}, {ur, kBlack}}},
        {"radial three quarters clockwise from the bottom",
         M::Radial360,
         0,
         true,
         0.75f,
         nullptr,
         {{ll, kWhite}, {ul, kWhite}, {ur, kWhite}, {lr, kBlack}}},
        {"radial quarter clockwise from the top",
         M::Radial360,
         2,
         true,
         0.25f,
         nullptr,
         {{ur, kWhite}, {ul, kBlack}, {ll, kBlack}, {lr, kBlack}}},
        {"radial nothing", M::Radial360, 0, true, 0.f, nullptr, {{ll, kBlack}, {ur, kBlack}}},
    };
    for (const FillCase& c : cases) {
        // A new world for each case, so no bar from an earlier case is in the picture.
        test::UiWorld u;
        GameObject* o = u.box(nullptr, "bar", {640, 360}, {200, 200});
        auto* img = o->getComponent<Image>();
        if (c.sprite) img->setSprite(c.sprite);
        img->imageType = Image::Type::Filled;
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->setFillAmount(c.amount);
        u.world.tick();
        const Picture shot = shoot(u);
        for (const auto& [offset, want] : c.probes) {
            // The image is centred at 640, 360, so the offset -75, 0 is read at pixel 565, 360.
            const Color32 got = shot.at(static_cast<int>(640 + offset.x), static_cast<int>(360 + offset.y));
            EXPECT_TRUE(Picture::near(got, want, 16))
                << c.name << " at " << offset.x << "," << offset.y << ": " << test::describe(got);
        }
    }
}

TEST_F(UiDraw, OrderGroupsMasksAndLabels) {
    test::UiWorld u;
    auto colour = [](GameObject* o, Color32 c) { o->getComponent<Image>()->setColor(c); };
    // A second canvas made later but sorted below the first draws first.
    GameObject* low = u.world.createObject("LowCanvas");
    low->addComponent<Canvas>()->sortOrder = -1;
    // This box covers 50 to 150 on both axes and the red one 70 to 130, so 100, 100 tells which is
    // on top and 60, 60 shows blue alone.
    colour(u.box(low, "under", {100, 100}, {100, 100}), kBlue);
    colour(u.box(nullptr, "over", {100, 100}, {60, 60}), kRed);
    // A child draws over its parent.
    GameObject* parent = u.box(nullptr, "parent", {300, 100}, {100, 100});
    colour(parent, kGreen);
    // Anchors and pivot in the middle with no offset put a child at the centre of its parent,
    // whatever its size.
    const auto centred = [](Vec2 size) {
        return test::WidgetSpec{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {}};
    };
    // The kid covers x from 280 to 320 of a parent that runs from 250 to 350, so the probe at 260
    // finds the parent's green.
    colour(u.widget(parent, "kid", centred({40, 40})), kYellow);
    // A faded group hides everything below it.
    GameObject* faded = u.box(nullptr, "faded", {500, 100}, {100, 100});
    // The probe at 500, 100 lies on both this box and its child, so black there needs both to
    // vanish.
    faded->addComponent<CanvasGroup>()->alpha = 0;
    colour(u.widget(faded, "inFaded", centred({50, 50})), kWhite);
    // A mask clips its child to its own rectangle.
    GameObject* mask = u.box(nullptr, "mask", {700, 100}, {100, 100});
    mask->addComponent<RectMask>();
    colour(mask, kBlue);
    // Unclipped, this child would run from x 550 to 850; the mask runs from 650 to 750, so 610 has
    // to stay black.
    colour(u.widget(mask, "wide", centred({300, 20})), kWhite);
    // A label on the canvas.
    GameObject* label = u.box(nullptr, "label", {640, 400}, {300, 80}, false);
    auto* text = label->addComponent<Text>();
    text->fontSize = 48;
    // The text is set through the message and not the field, so the getText() check at the end
    // covers that route as well.
    label->sendMessage("SetText", std::string("Gatebreak"));
    u.world.tick();

    const Picture shot = shoot(u);
    auto at = [&](int x, int y) { return shot.at(x, y); };
    EXPECT_TRUE(Picture::near(at(100, 100), kRed, 8));
    EXPECT_TRUE(Picture::near(at(60, 60), kBlue, 8));
    EXPECT_TRUE(Picture::near(at(300, 100), kYellow, 8));
    EXPECT_TRUE(Picture::near(at(260, 100), kGreen, 8));
    EXPECT_TRUE(Picture::near(at(500, 100), kBlack, 8));
    EXPECT_TRUE(Picture::near(at(700, 100), kWhite, 8));
    EXPECT_TRUE(Picture::near(at(610, 100), kBlack, 8)) << "the wide child shows outside its mask";
    // The label's own box: 300 by 80 around 640, 400. The next check looks at a strip that starts
    // 10 pixels below it.
    EXPECT_GT(shot.countDiffering(490, 360, 790, 440, kBlack), 200) << "no label drawn";
    EXPECT_EQ(shot.countDiffering(490, 450, 790, 500, kBlack), 0) << "label outside its box";
    EXPECT_EQ(text->getText(), "Gatebreak");
}

TEST_F(UiDraw, ABestFitLabelShrinksALongLineIntoItsBox) {
    test::UiWorld u;
    // Two 200-wide boxes, the same long line in each; only the upper one fits it.
    for (const bool fit : {true, false}) {
        // Both boxes span x 540 to 740; the upper one spans y 170 to 230 and the lower one 370 to
        // 430, so each line can be measured in its own band.
        GameObject* o = u.box(nullptr, fit ? "fit" : "plain", {640, fit ? 200.f : 400.f}, {200, 60}, false);
        auto* t = o->addComponent<Text>();
        t->fontSize = 36;
        t->bestFit = fit;
        t->text = "Tiên phong địa ngục";
    }
    u.world.tick();
    const Picture shot = shoot(u);
    EXPECT_GT(shot.countDiffering(540, 170, 740, 230, kBlack), 100) << "the fitted line is drawn";
    // Counts pixels to the left and right of the box in its band, leaving a margin of 4 pixels on
    // each side.
    EXPECT_EQ(
        shot.countDiffering(0, 170, 536, 230, kBlack) + shot.countDiffering(744, 170, 1280, 230, kBlack), 0)
        << "the fitted line stays inside its box";
    // Proves that the line really is too long at size 36; without this the fitted case could pass
    // with no shrinking at all.
    EXPECT_GT(shot.countDiffering(0, 370, 536, 430, kBlack), 0) << "a plain line runs over";
}

TEST_F(UiDraw, SkeletonGraphicPlaysAndSwapsAttachments) {
    test::writePng(assets_ / "art/ui/red.png", 1, 1, {kRed});
    test::writePng(assets_ / "art/ui/green.png", 1, 1, {kGreen});
    // An ofstream does not create missing folders, so the folder has to exist before the file is
    // written.
    std::filesystem::create_directories(assets_ / "skeletons");
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before the catalog is made.
    std::ofstream(assets_ / "skeletons/doll.json") << R"({"name": "doll", "bones": [{"name": "root"}],
        "slots": [{"name": "body", "bone": "root", "attachment": "red"}],
        "skins": {"default": {"body": {
            "red": {"sprite": "ui/red", "width": 1, "height": 1},
            "green": {"sprite": "ui/green", "width": 1, "height": 1}}}},
        "animations": {"wave": {"duration": 1, "events": [{"time": 0.5, "name": "hi"}]}}})";
    AssetCatalog catalog(assets_.path());
    AssetCatalog::setCurrent(&catalog);
    test::UiWorld u;
    GameObject* model = u.box(nullptr, "model", {400, 300}, {10, 10}, false);
    u.world.beginBatch();
    auto* g = model->addComponent<SkeletonGraphic>();
    g->skeletonName = "doll";
    g->animation = "wave";
    u.world.endBatch();
    std::vector<std::string> events;
    // The name arrives as a view, so it is copied into a string to be kept.
    g->setEventCallback([&](const TrackEntry&, std::string_view name) { events.emplace_back(name); });
    // Exactly one event is expected: the ticks have to pass 0.5 s, but stop before 1.5 s, where a
    // looping wave would raise it again.
    for (int i = 0; i < 40; ++i)
        u.world.tick();
    EXPECT_EQ(events, (std::vector<std::string>{"hi"}));
    EXPECT_EQ(dumpObject(*model)["anim"], "wave");

    // One skeleton unit is 100 canvas pixels around the object's pivot.
    Picture shot = shoot(u);
    // The sprite is 1 unit wide, so it spans x 350 to 450 although the object's box is only 10
    // wide: 445 is inside and 460 outside.
    EXPECT_TRUE(Picture::near(shot.at(400, 300), kRed, 8));
    EXPECT_TRUE(Picture::near(shot.at(445, 300), kRed, 8));
    EXPECT_TRUE(Picture::near(shot.at(460, 300), kBlack, 8));
    EXPECT_TRUE(g->setAttachment("body", "green"));
    // An unknown attachment is refused and leaves the slot as it was, which the green probe below
    // confirms. No tick comes between the swap and the picture, so the swap has to show at once.
    EXPECT_FALSE(g->setAttachment("body", "blue"));
    shot = shoot(u);
    EXPECT_TRUE(Picture::near(shot.at(400, 300), kGreen, 8));
    g->setTint(Color{0, 0, 0, 1});
    shot = shoot(u);
    EXPECT_TRUE(Picture::near(shot.at(400, 300), kBlack, 8));
    // The catalog is a local of this test, so it must not stay current after the test returns.
    AssetCatalog::setCurrent(nullptr);
}

} // namespace
} // namespace gb
