// The showcase and the gallery, run headless through the game binary with
// input scripts; what they do is read back from scene dumps and screenshots.

#include "app/RunGame.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace gbtest;
using nlohmann::json;

namespace {

// The first object of that name, breadth first, in a scene dump or below a dumped object.
const json* find(const json& scene, const std::string& name) {
    // The queue holds pointers into the caller's json, so a result is valid just as long as that
    // dump is.
    std::vector<const json*> queue;
    // A whole dump is searched from its top-level objects. A single object is its own first
    // candidate, so searching a cell for its own name gives back the cell.
    if (scene.contains("objects"))
        for (const json& o : scene.at("objects"))
            queue.push_back(&o);
    else
        queue.push_back(&scene);
    // Walked by index because the loop appends children as it goes, and growing the vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->value("name", "") == name) return queue[i];
        for (const json& c : queue[i]->at("children"))
            queue.push_back(&c);
    }
    return nullptr;
}

// For objects a test cannot do without: the exception fails the test with the missing name. Use
// find where absence is a valid answer. The reference points into the scene, so keep the dump in a
// variable while using it.
const json& need(const json& scene, const std::string& name) {
    const json* o = find(scene, name);
    if (!o) throw std::runtime_error("no object " + name + " in the dump");
    return *o;
}

struct Point {
    double x, y;
};

// A widget's position (canvas-world units) as canvas pixels on the 1280 x 720 canvas.
Point canvasPoint(const json& o) {
    // A unit is 100 pixels, the origin is the canvas centre, and y turns from up to down: (1.5,
    // -2) becomes (790, 560).
    return {o.at("pos")[0].get<double>() * 100 + 640, 360 - o.at("pos")[1].get<double>() * 100};
}

// The gallery's name table, as shipped.
json galleryNames() {
    // GB_ASSETS must be set in the environment.
    return readJson(std::filesystem::path(std::getenv("GB_ASSETS")) / "content/gallery_names.json");
}

// One script line. The newline lets calls be joined with +, and to_string writes the time with six
// decimals, as in "at 0.200000 quit".
std::string at(double t, const std::string& command) {
    return "at " + std::to_string(t) + " " + command + "\n";
}

// A test writes a script, plays it and then reads the dumps it asked for. Times count from the
// start of each play, and two plays in one test share the data folder.
class Scenes : public ::testing::Test {
protected:
    // Runs a scene headless with a script; dumps named in it land in the temp folder.
    void play(const std::string& scene, const std::string& script, const std::string& extra = "") {
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the game starts.
        std::ofstream(dir.path / "script.txt") << script;
        const auto r = runGame("--headless --seed 1 --data-dir " + dir.str("data") + " --scene " + scene +
                               " --script " + dir.str("script.txt") + " " + extra);
        // A fatal failure here leaves play alone; the calling test carries on to its next
        // statement.
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    // Call it after play, with the name the script passed through file().
    json dump(const std::string& name) { return readJson(dir.path / name); }
    std::string file(const std::string& name) { return dir.str(name); }
    // The layout as the scene places it on its second frame.
    json layout(const std::string& scene) {
        // A separate short run, because a test needs the widget positions before it can write the
        // script that presses them.
        play(scene, at(0.02, "dump-scene " + file("layout.json")) + at(0.03, "quit"));
        return dump("layout.json");
    }

    TempDir dir;
};

TEST_F(Scenes, ShowcaseScreenshotIsAFullPictureAndTheSkeletonCyclesItsAnimations) {
    // Run directly instead of through play, since it needs the output text and a fixed number of
    // frames, with no script.
    const auto r = runGame("--headless --seed 1 --data-dir " + dir.str("data") +
                           " --scene showcase --frames 60 --screenshot " + file("shot.png"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("missing"), std::string::npos) << r.output; // every sprite it names exists

    SDL_Surface* loaded = IMG_Load(file("shot.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Gives four bytes a pixel whatever format the image loaded in; the pixel reads below depend
    // on that.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    // A drawn scene, not a cleared frame: many colours, and in every band of the picture.
    std::set<Uint32> colours;
    std::set<int> bandsWithDetail;
    // Every eighth pixel both ways is 160 by 90 samples. Rows are reached through pitch because a
    // surface may pad them.
    for (int y = 0; y < s->h; y += 8) {
        std::set<Uint32> row;
        for (int x = 0; x < s->w; x += 8) {
            const Uint32 p =
                *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
            colours.insert(p);
            row.insert(p);
        }
        // Integer division makes six bands of 120 rows: y = 712 gives 4272 / 720 = 5. One row with
        // more than 8 different colours is enough for its band.
        if (row.size() > 8) bandsWithDetail.insert(y * 6 / s->h);
    }
    SDL_FreeSurface(s);
    EXPECT_GT(colours.size(), 500u);
    EXPECT_EQ(bandsWithDetail.size(), 6u);

    // The Spartan moves on from its first animation and the label under it follows.
    play("showcase", at(3.4, "dump-scene " + file("later.json")) + at(3.5, "quit"));
    const json later = dump("later.json");
    const json& spartan = need(later, "Spartan");
    const std::string anim = spartan.at("anim");
    EXPECT_NE(anim, "stand");
    // The component's own field, the animation actually playing and the label must all agree,
    // whichever animation it is by then.
    EXPECT_EQ(spartan.at("fields").at("current"), anim);
    EXPECT_EQ(need(later, "SpartanLabel").at("text"), "spartan · " + anim);
}

TEST_F(Scenes, JoystickKnobDraggedPastItsLeftEndGivesMinusOneThenZeroOnRelease) {
    const json l = layout("showcase");
    const Point knob = canvasPoint(need(l, "Knob"));
    const Point left = canvasPoint(need(l, "xMin"));
    const double beyond = left.x - 50;
    // The held dump comes before the release, so one run shows both the clamped value and the
    // return to rest.
    play("showcase", at(0.2, "press 1 " + std::to_string(knob.x) + " " + std::to_string(knob.y)) +
                         at(0.3, "move 1 " + std::to_string(beyond) + " " + std::to_string(knob.y)) +
                         at(0.4, "dump-scene " + file("held.json")) + at(0.5, "release 1") +
                         at(0.6, "dump-scene " + file("released.json")) + at(0.7, "quit"));
    const json held = dump("held.json");
    EXPECT_EQ(need(held, "JoyStick").at("fields").at("horizotal"), -1);
    // The knob stops at the end of its travel, at the centre's height.
    EXPECT_NEAR(canvasPoint(need(held, "Knob")).x, left.x, 0.5);
    EXPECT_NEAR(canvasPoint(need(held, "Knob")).y, knob.y, 0.5);

    const json released = dump("released.json");
    EXPECT_EQ(need(released, "JoyStick").at("fields").at("horizotal"), 0);
    // The knob springs back to where the layout run found it.
    EXPECT_NEAR(canvasPoint(need(released, "Knob")).x, knob.x, 0.5);
}

TEST_F(Scenes, PressFeedbackButtonSlidAwayDoesNotClickButAPlainPressDoes) {
    const json l = layout("showcase");
    const Point b = canvasPoint(need(l, "btnAttack"));
    // Taken from the layout run, as the text that must survive the cancelled press.
    const std::string before = need(l, "txtStatus").at("text");
    const std::string here = std::to_string(b.x) + " " + std::to_string(b.y);
    // 20 canvas pixels are 0.2 canvas-world units.
    const std::string slid = std::to_string(b.x + 20) + " " + std::to_string(b.y);
    // The cancelled press and the plain one share a run, so the last dump also shows that sliding
    // away leaves the button usable.
    play("showcase", at(0.2, "press 1 " + here) + at(0.3, "dump-scene " + file("pressed.json")) +
                         at(0.4, "move 1 " + slid) + at(0.5, "release 1") +
                         at(0.6, "dump-scene " + file("slid.json")) + at(0.7, "press 1 " + here) +
                         at(0.8, "release 1") + at(0.9, "dump-scene " + file("clicked.json")) +
                         at(1.0, "quit"));
    const json pressed = dump("pressed.json");
    // The button shrinks while held; after the release it must be back at full size, even though
    // no click came of it.
    EXPECT_NEAR(need(pressed, "btnAttack").at("scale")[0].get<double>(), 0.8, 1e-4);

    const json slidDump = dump("slid.json");
    EXPECT_EQ(need(slidDump, "txtStatus").at("text"), before);
    EXPECT_NEAR(need(slidDump, "btnAttack").at("scale")[0].get<double>(), 1, 1e-4);
    EXPECT_EQ(need(slidDump, "btnAttack").at("fields").at("b_drag"), false);

    const json clicked = dump("clicked.json");
    EXPECT_EQ(need(clicked, "txtStatus").at("text"), "UIButtonScalse clicked");
}

TEST_F(Scenes, GalleryTurnsPagesFromKeysAndArrowButtons) {
    const json l = layout("gallery");
    const Point next = canvasPoint(need(l, "btnNext"));
    // The pages go 0, 1 with the right key, 0 with a, the last with left, and 0 again with the
    // arrow button. Each key is let up before the next goes down.
    play("gallery", at(0.3, "dump-scene " + file("p0.json")) + at(0.5, "key right down") +
                        at(0.6, "key right up") + at(0.7, "dump-scene " + file("p1.json")) +
                        at(0.8, "key a down") + at(0.9, "key a up") + at(1.0, "key left down") +
                        at(1.1, "key left up") + at(1.2, "dump-scene " + file("last.json")) +
                        at(1.3, "tap " + std::to_string(next.x) + " " + std::to_string(next.y)) +
                        at(1.4, "dump-scene " + file("wrapped.json")) + at(1.5, "quit"));
    // Returns a copy, as auto drops the reference, so it can be given a temporary dump.
    auto gallery = [](const json& d) { return need(d, "Gallery").at("fields"); };

    const json names = galleryNames();
    const json p0 = dump("p0.json");
    const int pages = gallery(p0).at("pageCount");
    EXPECT_GT(pages, 10);
    EXPECT_EQ(gallery(p0).at("page"), 0);
    EXPECT_EQ(need(p0, "txtTitle").at("text"), gallery(p0).at("pageTitle"));
    EXPECT_EQ(need(p0, "txtPage").at("text"), "1 / " + std::to_string(pages));
    // The first page: heroes first, each skeleton playing, its names under it.
    const json& cell = need(p0, "Cell0");
    EXPECT_EQ(need(cell, "SkeletonName").at("text"), "Spartan");
    EXPECT_FALSE(need(cell, "Skeleton").at("anim").is_null());
    // The label shows the English name, which the table looks up by the raw animation name in the
    // dump.
    EXPECT_EQ(need(cell, "AnimName").at("text"),
              names.at("animations").at(need(cell, "Skeleton").at("anim").get<std::string>()).at("en"));
    // Names inside cells repeat, so the search starts from the cell and not from the whole dump.
    EXPECT_EQ(need(need(p0, "Cell1"), "SkeletonName").at("text"), "Warrior");

    const json p1 = dump("p1.json");
    EXPECT_EQ(gallery(p1).at("page"), 1);
    EXPECT_EQ(need(p1, "txtPage").at("text"), "2 / " + std::to_string(pages));
    EXPECT_NE(need(p1, "txtTitle").at("text"), need(p0, "txtTitle").at("text"));
    EXPECT_EQ(need(need(p1, "Pages"), "Page").at("children").size(), 4u); // the old page is gone

    // Back twice from page 1 wraps round to the last page (a sprite page).
    const json last = dump("last.json");
    EXPECT_EQ(gallery(last).at("page"), pages - 1);
    const json& sprite = need(last, "Sprite");
    EXPECT_FALSE(sprite.at("sprite").is_null());
    EXPECT_EQ(need(last, "SpriteName").at("text"),
              names.at("sprites").at(sprite.at("sprite").get<std::string>()).at("en"));

    // Going forward from the last page wraps as well.
    EXPECT_EQ(gallery(dump("wrapped.json")).at("page"), 0);
}

TEST_F(Scenes, GalleryEscOrItsBackButtonReturnsToTheTitle) {
    for (const char* leave : {"key escape down", "click btnBack"}) {
        SCOPED_TRACE(leave);
        std::string script = at(0.3, leave);
        // A key is held until its own up command, whereas the click needs no second line.
        if (std::string(leave).rfind("key", 0) == 0) script += at(0.35, "key escape up");
        // Over a second is left between leaving and the dump, for the title scene to come up.
        play("gallery", script + at(1.5, "dump-scene " + file("out.json")) + at(1.6, "quit"));
        const json out = dump("out.json");
        EXPECT_EQ(out.at("scene"), 0);
        EXPECT_NE(find(out, "btnPlay"), nullptr);
        // The title's button being there is not enough: the gallery must also be gone.
        EXPECT_EQ(find(out, "Gallery"), nullptr);
    }
}

TEST_F(Scenes, GallerySpeaksVietnameseUnderLangVi) {
    play("gallery", at(0.3, "dump-scene " + file("vi.json")) + at(0.4, "quit"), "--lang vi");
    const json vi = dump("vi.json");
    EXPECT_EQ(need(vi, "txtGallery").at("text"), "Phòng tranh");
    // Just the start is compared, so the test does not depend on how many pages of characters
    // there are.
    EXPECT_EQ(need(vi, "txtTitle").at("text").get<std::string>().rfind("Nhân vật 1/", 0), 0u);
    EXPECT_EQ(need(need(vi, "Cell2"), "SkeletonName").at("text"), "Orc cầm chùy");
    EXPECT_EQ(need(need(vi, "Cell2"), "AnimName").at("text"), "Đứng");
}

} // namespace
