/*
 * Builds a gallery page as a tree of widgets: a page stretched over the area, cells anchored to a
 * grid, and art and labels inside each cell. Both page builders work out the cell size in canvas
 * pixels from the area's size at that moment, and scale the art to it with fitScale(). The anchors
 * follow a resized area but the art's scale doesn't, so the caller has to build the page again.
 * Skeletons are measured first by posing them through their animations.
 */
#include "menus/gallery/GalleryBuild.h"

#include "menus/gallery/AnimationCycle.h"
#include "menus/gallery/GalleryNames.h"
#include "platform/core/Assets.h"
#include "platform/core/World.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SpriteSize.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectWidget.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <limits>

namespace gb {
namespace {

constexpr float kPpu = 100; // canvas pixels per skeleton unit
constexpr Color32 kParchment{255, 244, 224, 255};
constexpr Color32 kGold{240, 193, 75, 255};
constexpr Color32 kOutline{27, 20, 36, 255};

// The defaults centre a widget on its parent; callers override just what differs.
struct Layout {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 size{};
    Vec2 pos{};
};

GameObject* widget(GameObject& parent, std::string name, const Layout& l) {
    GameObject* o = parent.world().createObject(std::move(name), &parent);
    auto* w = o->addComponent<RectWidget>();
    w->setAnchors(l.anchorMin, l.anchorMax);
    w->setPivot(l.pivot);
    w->setSize(l.size);
    w->setAnchoredPosition(l.pos);
    return o;
}

// A recessed well filling the cell at column c, row r of a cols x rows grid.
GameObject* cell(GameObject& page, int index, int c, int r, int cols, int rows) {
    const float fc = static_cast<float>(cols), fr = static_cast<float>(rows);
    Layout l;
    // Anchors count from the bottom while row 0 is the top one: of 3 rows, row 0 spans 2/3 to 1.
    l.anchorMin = {static_cast<float>(c) / fc, 1 - static_cast<float>(r + 1) / fr};
    l.anchorMax = {static_cast<float>(c + 1) / fc, 1 - static_cast<float>(r) / fr};
    // On stretched anchors this leaves the cell 12 short of its grid share. The page builders
    // subtract the same 12 for cellSize, so the two must change together.
    l.size = {-12, -12};
    GameObject* o = widget(page, "Cell" + std::to_string(index), l);
    auto* img = o->addComponent<Image>();
    img->setSprite("ui/panels/dark");
    img->imageType = Image::Type::Sliced;
    img->border = {16, 16, 16, 16};
    img->raycastTarget = false;
    return o;
}

// A label along the bottom of a cell, `lift` canvas pixels above its edge;
// a long name shrinks to the cell's width.
GameObject* label(GameObject& parent, std::string name, std::string text, int fontSize, float lift, bool bold,
                  Color32 color) {
    Layout l;
    l.anchorMin = {0, 0};
    l.anchorMax = {1, 0};
    l.pivot = {0.5f, 0};
    // Full cell width less 12, and 8 taller than the font: size 22 gives a height of 30.
    l.size = {-12, static_cast<float>(fontSize) + 8};
    l.pos = {0, lift};
    GameObject* o = widget(parent, std::move(name), l);
    auto* t = o->addComponent<Text>();
    t->text = std::move(text);
    t->fontSize = fontSize;
    t->bold = bold;
    t->color = color;
    t->effect = Text::Effect::Outline;
    t->effectColor = kOutline;
    t->effectSize = 2;
    t->bestFit = true;
    return o;
}

GameObject* newPage(GameObject& area, const char* name) {
    Layout l;
    l.anchorMin = {0, 0};
    l.anchorMax = {1, 1};
    return widget(area, name, l);
}

} // namespace

float fitScale(Vec2 content, Vec2 box, float maxScale) {
    // Art without a size has no ratio to fit, so it keeps scale 1. Otherwise the tighter side
    // decides: 200 x 100 in a 100 x 100 box gives 0.5. A box that has shrunk below zero gives 0,
    // not a mirrored scale.
    if (content.x <= 0 || content.y <= 0) return 1;
    return std::max(0.f, std::min({box.x / content.x, box.y / content.y, maxScale}));
}

Rect skeletonReach(const std::shared_ptr<const SkeletonData>& data, Poses poses) {
    if (!data) return {};
    Skeleton sk(data);
    std::vector<SkeletonQuad> quads;
    // The bounds start inside out, so the first corner replaces both; if still inverted at the
    // end, nothing was drawn.
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{-lo.x, -lo.y};
    auto take = [&] {
        sk.updateWorldTransforms();
        quads.clear();
        sk.collectQuads(quads);
        for (const SkeletonQuad& q : quads) {
            for (Vec2 p : q.corners) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
        }
    };
    // The setup pose always counts, so a skeleton without matching animations still gets a size.
    sk.setToSetupPose();
    take();
    constexpr int kSamples = 8;
    const auto wanted = [poses](const AnimationData& a) {
        return poses == Poses::All ||
               (poses == Poses::AtRest && (a.name.rfind("stand", 0) == 0 || a.name.rfind("move", 0) == 0));
    };
    for (const AnimationData& a : data->animations()) {
        if (wanted(a)) {
            // Nine poses, both ends included: a 2 second animation is sampled every 0.25 seconds.
            // A peak between two samples can be missed.
            for (int i = 0; i <= kSamples; ++i) {
                // Reset each time, so that bones this animation doesn't move keep nothing from an
                // earlier pose.
                sk.resetPose();
                applyAnimation(a, a.duration * static_cast<float>(i) / kSamples, sk);
                take();
            }
        }
    }
    if (hi.x < lo.x) return {};
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

GameObject* buildSkeletonPage(GameObject& area, const std::vector<std::string>& skeletons, int perPage,
                              const std::shared_ptr<const GalleryNames>& names) {
    World& world = area.world();
    world.beginBatch();
    GameObject* page = newPage(area, "Page");
    // Columns come from perPage and not from the number of skeletons, so a short last page keeps
    // the same cell width.
    const int cols = std::max(1, perPage);
    const RectWidget* aw = area.getComponent<RectWidget>();
    const Vec2 areaSize = aw ? aw->rectSize() : Vec2{1200, 540};
    const Vec2 cellSize{areaSize.x / static_cast<float>(cols) - 12, areaSize.y - 12};
    // The animation label spans 14 to 40 and the name above it 44 to 74, both below this line.
    constexpr float kLabels = 84; // the two name lines under the stage
    constexpr float kFloor = kLabels + 14;
    // In a 1200 x 540 area with 4 columns, the cell is 288 x 528 and the stage 260 x 418.
    const Vec2 stage{cellSize.x - 28, cellSize.y - kFloor - 12};
    for (std::size_t i = 0; i < skeletons.size(); ++i) {
        const std::string& name = skeletons[i];
        GameObject* c = cell(*page, static_cast<int>(i), static_cast<int>(i) % cols, 0, cols, 1);
        c->addComponent<RectMask>(); // swings and lunges stay inside their own well
        // Starts empty; the AnimationCycle below fills it through its label reference.
        GameObject* anim = label(*c, "AnimName", "", 18, 14, false, kGold);
        label(*c, "SkeletonName", names->character(name), 22, 44, true, kParchment);

        // Sized and centred by its standing and moving loops (weapons
        // included), feet on the cell's floor; the highest jump may reach a
        // little past the stage and a lunge past the sides, which the
        // cell's mask cuts.
        const auto data = loadUiSkeleton(name);
        const Rect rest = skeletonReach(data, Poses::AtRest);
        const Rect reach = skeletonReach(data, Poses::All);
        const float top = std::max(rest.y + rest.h, reach.y + reach.h);
        // On a 260 x 418 stage, a rest size of 2 x 3 units is 200 x 300 pixels and gets 234 / 200
        // = 1.17. If the highest pose reaches 4 units, the next line lowers that to 459.8 / 400,
        // about 1.15.
        float s = fitScale({rest.w * kPpu, rest.h * kPpu}, stage * 0.9f, 1.5f);
        if (top > 0) s = std::min(s, stage.y * 1.1f / (top * kPpu));
        Layout l;
        l.anchorMin = l.anchorMax = {0.5f, 0};
        l.size = {};
        // Shifts the root so that the middle of the resting art lands on the cell's centre line.
        // The offset is in the cell's pixels, outside the body's own scale, so it has to include
        // s.
        l.pos = {-s * (rest.x + rest.w / 2) * kPpu, kFloor};
        GameObject* body = widget(*c, "Skeleton", l);
        body->setLocalScale({s, s, 1});
        auto* g = body->addComponent<SkeletonGraphic>();
        g->skeletonName = name;
        auto* cycle = body->addComponent<AnimationCycle>();
        cycle->label = ObjectRef(anim);
        // The cells may outlive this call; they keep the table alive.
        cycle->labelText = [names](const std::string& a) { return names->animation(a); };
    }
    world.endBatch();
    return page;
}

GameObject* buildSpritePage(GameObject& area, const std::vector<std::string>& sprites, int columns, int rows,
                            const GalleryNames& names) {
    World& world = area.world();
    world.beginBatch();
    GameObject* page = newPage(area, "Page");
    const int cols = std::max(1, columns), rws = std::max(1, rows);
    const RectWidget* aw = area.getComponent<RectWidget>();
    const Vec2 areaSize = aw ? aw->rectSize() : Vec2{1200, 540};
    const Vec2 cellSize{areaSize.x / static_cast<float>(cols) - 12,
                        areaSize.y / static_cast<float>(rws) - 12};
    constexpr float kLabel = 30;
    const Vec2 box{cellSize.x - 20, cellSize.y - kLabel - 14};
    // Sprites beyond the grid's capacity are left out; the caller pages them with the same columns
    // and rows.
    for (std::size_t i = 0;
         i < sprites.size() && i < static_cast<std::size_t>(cols) * static_cast<std::size_t>(rws); ++i) {
        const int k = static_cast<int>(i);
        // Fills row by row: with 5 columns, index 7 goes to column 2 of row 1.
        GameObject* c = cell(*page, k, k % cols, k / cols, cols, rws);
        label(*c, "SpriteName", names.sprite(sprites[i]), 15, 8, false, kParchment);
        // Stands in when there is no asset catalog or the image's size can't be read.
        Vec2 px{64, 64};
        if (AssetCatalog::hasCurrent())
            if (auto sz = pngPixelSize(AssetCatalog::current().spritePath(sprites[i]))) px = *sz;
        // Small art at most doubles. In a 208 x 124 box, 32 x 32 becomes 64 x 64, and 512 x 256
        // shrinks to 208 x 104.
        const float s = fitScale(px, box, 2);
        Layout l;
        l.anchorMin = l.anchorMax = {0.5f, 0};
        l.size = px * s;
        // The pivot is the picture's centre, so this puts it in the middle of the box above the
        // label.
        l.pos = {0, kLabel + 4 + box.y / 2};
        GameObject* pic = widget(*c, "Sprite", l);
        auto* img = pic->addComponent<Image>();
        img->setSprite(sprites[i]);
        img->raycastTarget = false;
    }
    world.endBatch();
    return page;
}

} // namespace gb
