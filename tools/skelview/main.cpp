// skelview SKELETON.json ASSETS_DIR OUT.png [--anim NAME[,NAME...]|all] [--times 0,0.2,0.4]
//          [--scale S] [--bones] [--flip]
//
// Draws the skeleton at the given times of each animation, one row per
// animation, frames side by side, each labelled; without --anim the setup
// pose. Without --times: the start, quarters and end of each animation.
// Exit codes: 0 drawn, 1 load errors or missing sprites (the picture is still
// written when the skeleton loaded), 2 bad arguments.

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SpriteSize.h"
#include "skelview/SkelviewRender.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string skeleton, assets, out;
    std::vector<std::string> anims; // empty: setup pose; "all": every animation
    std::vector<float> times;
    float scale = 1;
    bool bones = false, flip = false;
};

// Returns the exit code for bad arguments, so callers can print the reason and leave main in one
// statement.
int usage(const std::string& why) {
    std::cerr << "skelview: " << why << "\n"
              << "usage: skelview SKELETON.json ASSETS_DIR OUT.png [--anim NAME[,NAME...]|all]\n"
              << "                [--times 0,0.2,0.4] [--scale S] [--bones] [--flip]\n";
    return 2;
}

// Empty parts are dropped: "a,,b" gives a and b, and an empty string gives an empty list.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) out.push_back(part);
    return out;
}

// The whole string must be a number, so "0.5s" is refused rather than read as 0.5. from_chars also
// ignores the locale, so the decimal sign is always a point.
std::optional<float> number(const std::string& s) {
    float v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// Options and file names may come in any order. On failure it fills why and returns nothing, using
// a comma expression to do both in one return.
std::optional<Options> parseArgs(int argc, char** argv, std::string& why) {
    Options o;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not see an option's value
        // again as a file name.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (a == "--anim") {
            const auto v = value();
            if (!v) return why = "--anim needs a name", std::nullopt;
            // A repeated --anim replaces the earlier list, whereas repeated --times options add to
            // theirs.
            o.anims = split(*v);
        } else if (a == "--times") {
            const auto v = value();
            if (!v) return why = "--times needs a list", std::nullopt;
            for (const std::string& t : split(*v)) {
                const auto f = number(t);
                if (!f || *f < 0) return why = "bad time \"" + t + "\"", std::nullopt;
                o.times.push_back(*f);
            }
        } else if (a == "--scale") {
            const auto v = value();
            const auto f = v ? number(*v) : std::nullopt;
            // A missing value, an unreadable number and one out of range all end here with the
            // same message.
            if (!f || *f <= 0 || *f > 8) return why = "--scale needs a number in (0, 8]", std::nullopt;
            o.scale = *f;
        } else if (a == "--bones") {
            o.bones = true;
        } else if (a == "--flip") {
            // Only a double dash marks an option, so the test below lets "-x" through as a file
            // name.
            o.flip = true;
        } else if (a.starts_with("--")) {
            return why = "unknown option " + a, std::nullopt;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 3) return why = "needs SKELETON.json ASSETS_DIR OUT.png", std::nullopt;
    o.skeleton = positional[0];
    o.assets = positional[1];
    o.out = positional[2];
    return o;
}

// Quads and bones are kept in the skeleton's own units with y up. Main measures them there and
// turns them into pixels only while drawing.
struct Frame {
    std::string label;
    std::vector<gb::SkeletonQuad> quads;
    std::vector<std::pair<gb::Vec2, gb::Vec2>> bones; // world start, end
};

struct Row {
    std::string header;
    std::vector<Frame> frames;
};

std::string fixed(float v, int digits = 2) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

// Builds a fresh skeleton for every frame, so no frame depends on the one drawn before it. A null
// anim gives the setup pose, and t is then ignored.
Frame pose(const std::shared_ptr<const gb::SkeletonData>& data, const gb::AnimationData* anim, float t,
           bool flip) {
    gb::Skeleton skeleton(data);
    // A negative x scale on the root mirrors the whole skeleton, quads and bones alike.
    skeleton.setRootTransform(gb::Affine2::trs({0, 0}, 0, {flip ? -1.f : 1.f, 1}));
    Frame f;
    std::vector<std::string> fired;
    if (anim) {
        gb::AnimationState state(data);
        // Up to its end an animation plays once, so its last pose can be seen; later times wrap.
        state.setAnimation(0, anim->name, t > anim->duration);
        state.setEventCallback([&](const gb::TrackEntry&, std::string_view e) { fired.emplace_back(e); });
        // The state has to advance to t before it is applied, or the skeleton would show the
        // animation's start.
        state.update(t);
        state.apply(skeleton);
        f.label = "t=" + fixed(t);
    } else {
        // No animation state is applied on this path, so the world transforms are computed
        // directly before quads and bones are read.
        skeleton.updateWorldTransforms();
        f.label = "setup pose";
    }
    skeleton.collectQuads(f.quads);
    const auto bones = data->bones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const gb::Affine2& w = skeleton.boneWorld(static_cast<int>(i));
        // A bone runs from its origin along its own x axis. The minimum of 0.04 keeps a bone of
        // zero length visible, at 4 pixels for scale 1.
        f.bones.push_back({w.apply({0, 0}), w.apply({std::max(bones[i].length, 0.04f), 0})});
    }
    return f;
}

} // namespace

// Works in three passes: pose every frame, measure them all to find one common box, then create
// the canvas and draw. The canvas cannot be made earlier, because its size depends on that box.
int main(int argc, char** argv) {
    std::string why;
    const auto opts = parseArgs(argc, argv, why);
    if (!opts) return usage(why);
    const Options& o = *opts;

    std::vector<gb::LoadProblem> errors;
    const auto data = gb::SkeletonData::load(o.skeleton, o.skeleton, gb::pngSpriteSizes(o.assets), errors);
    for (const auto& e : errors)
        std::cerr << e.format() << "\n";
    if (!data) return 1;

    std::vector<const gb::AnimationData*> anims;
    // "all" is special only when it stands alone; in a longer list it is looked up as an animation
    // name.
    if (o.anims.size() == 1 && o.anims[0] == "all") {
        for (const auto& a : data->animations())
            anims.push_back(&a);
    } else {
        for (const std::string& name : o.anims) {
            const gb::AnimationData* a = data->findAnimation(name);
            if (!a) {
                std::string known;
                for (const auto& x : data->animations())
                    known += " \"" + x.name + "\"";
                // The known names are listed so that a typing mistake can be corrected without
                // opening the skeleton file.
                std::cerr << "skelview: no animation \"" << name << "\"; the skeleton has:" << known << "\n";
                return 2;
            }
            anims.push_back(a);
        }
    }

    std::vector<Row> rows;
    // Also reached when "all" is asked of a skeleton without animations, so there is at least one
    // row to draw.
    if (anims.empty()) {
        rows.push_back({data->name() + "  (" + std::to_string(data->bones().size()) + " bones, " +
                            std::to_string(data->slots().size()) + " slots)",
                        {pose(data, nullptr, 0, o.flip)}});
    }
    for (const gb::AnimationData* a : anims) {
        Row row;
        row.header = a->name + "  " + fixed(a->duration) + " s";
        if (!a->events.empty()) {
            row.header += "  events:";
            for (const auto& e : a->events)
                row.header += " " + e.name + "@" + fixed(e.time);
        }
        std::vector<float> times = o.times;
        // Five even steps: a duration of 2 gives 0, 0.5, 1, 1.5 and 2. The last equals the
        // duration exactly, so pose does not loop it and the final pose is shown.
        if (times.empty())
            for (int i = 0; i <= 4; ++i)
                times.push_back(a->duration * static_cast<float>(i) / 4.f);
        for (float t : times)
            row.frames.push_back(pose(data, a, t, o.flip));
        rows.push_back(std::move(row));
    }

    // One box for every frame, so frames line up and compare at one scale.
    float minX = -0.3f, maxX = 0.3f, minY = 0, maxY = 0.3f;
    // The box starts 0.6 wide and 0.3 high around the root and can only grow. The root is
    // therefore inside it, and a skeleton with nothing to draw still gets a panel.
    for (const Row& r : rows)
        for (const Frame& f : r.frames) {
            for (const auto& q : f.quads)
                for (const gb::Vec2& p : q.corners) {
                    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
                }
            // Bones count even without --bones, so switching that option does not change the
            // layout.
            for (const auto& [a, b] : f.bones)
                for (const gb::Vec2& p : {a, b}) {
                    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
                }
        }
    // Pixels per skeleton unit: 100 at scale 1, up to 800 at the largest scale allowed.
    const float ppu = 100.f * o.scale;
    const int pad = 12, label = 18, header = 20;
    // The smallest box at scale 1 gives a panel of 0.6 * 100 + 24 = 84 pixels by 0.3 * 100 + 24 +
    // 18 = 72, the 18 being the label strip.
    const int panelW = static_cast<int>((maxX - minX) * ppu) + 2 * pad;
    const int panelH = static_cast<int>((maxY - minY) * ppu) + 2 * pad + label;
    // The longest row sets the width, and shorter rows leave background at their right.
    std::size_t columns = 1;
    for (const Row& r : rows)
        columns = std::max(columns, r.frames.size());
    // At least 320 wide, so a single narrow panel still leaves some room for the header text.
    const int width = std::max(320, static_cast<int>(columns) * panelW);
    const int height = static_cast<int>(rows.size()) * (panelH + header);
    // The limit is 67108864 pixels; 8192 by 8192 just passes. It is tested before the canvas is
    // created, so nothing that large is allocated.
    if (static_cast<long>(width) * height > 16384L * 16384L / 4)
        return usage("the picture would be too large; use fewer times or a smaller --scale");

    auto canvas = skelview::Canvas::create(width, height, o.assets, why);
    if (!canvas) {
        std::cerr << "skelview: " << why << "\n";
        return 1;
    }
    canvas->clear({214, 214, 222, 255});
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const float rowY = static_cast<float>(r) * (panelH + header);
        canvas->fillRect({0, rowY, static_cast<float>(width), static_cast<float>(header)}, {42, 31, 58, 255});
        canvas->text({6, rowY + 2}, rows[r].header, {255, 244, 224, 255});
        for (std::size_t c = 0; c < rows[r].frames.size(); ++c) {
            Frame& f = rows[r].frames[c];
            const float px = static_cast<float>(c) * panelW, py = rowY + header;
            // Every second column gets a slightly darker ground, to tell neighbouring frames
            // apart.
            if (c % 2) canvas->fillRect({px, py, float(panelW), float(panelH)}, {204, 204, 214, 255});
            canvas->text({px + 6, py + 2}, f.label, {27, 20, 36, 255});
            // The pixel where the root lands, chosen so that the box's left and top edges meet the
            // padding. In the first panel with the smallest box at scale 1, ox is 12 + 30 = 42 and
            // oy is 20 + 18 + 12 + 30 = 80.
            const float ox = px + pad - minX * ppu, oy = py + label + pad + maxY * ppu;
            // Skeleton y points up and picture y points down, hence the minus on y only.
            auto toPx = [&](gb::Vec2 p) { return gb::Vec2{ox + p.x * ppu, oy - p.y * ppu}; };
            // The ground through the root, and the root itself.
            canvas->line({px + 2, oy}, {px + panelW - 2.f, oy}, {140, 120, 150, 255});
            canvas->line({ox, oy - 6}, {ox, oy + 6}, {140, 120, 150, 255});
            // The corners are overwritten in place, since the canvas expects pixels. From here on
            // this frame's quads can no longer be measured in skeleton units.
            for (auto& q : f.quads)
                for (gb::Vec2& p : q.corners)
                    p = toPx(p);
            canvas->quads(f.quads);
            // Drawn after the quads so that the bones lie on top of the sprites. The 3-pixel
            // square marks each bone's start, which shows its direction.
            if (o.bones)
                for (const auto& [a, b] : f.bones) {
                    canvas->line(toPx(a), toPx(b), {255, 60, 200, 255});
                    const gb::Vec2 s = toPx(a);
                    canvas->fillRect({s.x - 1.5f, s.y - 1.5f, 3, 3}, {40, 220, 255, 255});
                }
        }
    }
    if (!canvas->save(o.out, why)) {
        std::cerr << "skelview: " << why << "\n";
        return 1;
    }
    // The set is filled while quads are drawn, so it is complete only now. A sprite used in many
    // frames is reported once.
    for (const std::string& s : canvas->missingSprites())
        std::cerr << "skelview: missing sprite " << s << " (no " << o.assets << "/art/" << s << ".png)\n";
    std::cout << o.out << ": " << width << "x" << height << ", " << rows.size() << " row(s), renderer "
              << canvas->driver() << "\n";
    return canvas->missingSprites().empty() ? 0 : 1;
}
