/*
 * Loads a skeleton by name, plays animations on it and draws its pose as tinted quads on the
 * canvas. The skeleton and its animation state are created together, on waking or by the first
 * call that needs them, and share data from a cache. Update advances the animation time, while the
 * pose is applied in draw, so a graphic that is not drawn keeps its place in time without posing
 * its bones.
 */
#include "platform/ui/SkeletonGraphic.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/skeleton/SpriteSize.h"

#include <map>
#include <nlohmann/json.hpp>

namespace gb {

std::shared_ptr<const SkeletonData> loadUiSkeleton(std::string_view name) {
    if (name.empty() || !AssetCatalog::hasCurrent()) return nullptr;
    const std::filesystem::path root = AssetCatalog::current().root();
    struct Cached {
        std::filesystem::path root;
        std::shared_ptr<const SkeletonData> data;
    };
    static std::map<std::string, Cached, std::less<>> cache;
    // An entry counts only while the asset root is the one it was loaded from; after a change of
    // root the file is read again and the entry replaced.
    if (auto it = cache.find(name); it != cache.end() && it->second.root == root) return it->second.data;
    const std::string display = "skeletons/" + std::string(name) + ".json";
    std::vector<LoadProblem> errors;
    auto data = SkeletonData::load(root / display, display, pngSpriteSizes(root), errors);
    for (const auto& e : errors)
        logError(e.format());
    // Stored whatever the load returned, so a null result is handed back next time without another
    // read.
    cache[std::string(name)] = Cached{root, data};
    return data;
}

void SkeletonGraphic::fields(Fields& f) {
    graphicFields(f);
    f("skeleton", skeletonName)("animation", animation)("loop", loop)("timeScale", timeScale);
    f("unscaledTime", unscaledTime);
}

void SkeletonGraphic::dumpExtra(nlohmann::json& out) const {
    Graphic::dumpExtra(out);
    const TrackEntry* e = current(0);
    // Null when nothing is current on track 0.
    out["anim"] = e ? nlohmann::json(std::string(e->name())) : nlohmann::json();
}

bool SkeletonGraphic::ensureLoaded() {
    if (skeleton_) return true;
    // Loading is tried once per component. Changing the skeleton's name after that has no effect
    // here, and a failure is not repeated on each call.
    if (triedLoading_) return false;
    triedLoading_ = true;
    auto data = loadUiSkeleton(skeletonName);
    if (!data) return false;
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(data);
    // Picks up a time scale set before the state existed.
    state_->setTimeScale(timeScale);
    if (!animation.empty()) state_->setAnimation(0, animation, loop);
    return true;
}

void SkeletonGraphic::update() {
    if (!state_) return;
    const GameTime& t = gameObject().world().time();
    state_->update(unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

const TrackEntry* SkeletonGraphic::setAnimation(int track, std::string_view name, bool loopIt) {
    if (!ensureLoaded()) return nullptr;
    return state_->setAnimation(track, name, loopIt);
}

const TrackEntry* SkeletonGraphic::current(int track) const {
    return state_ ? state_->current(track) : nullptr;
}

void SkeletonGraphic::setTimeScale(float s) {
    timeScale = s;
    if (state_) state_->setTimeScale(s);
}

void SkeletonGraphic::setEventCallback(AnimationState::EventCallback cb) {
    // When the skeleton cannot be loaded the callback is dropped, not kept for later.
    if (ensureLoaded()) state_->setEventCallback(std::move(cb));
}

bool SkeletonGraphic::setAttachment(std::string_view slot, std::string_view attachment) {
    return ensureLoaded() && skeleton_->setAttachment(slot, attachment);
}

void SkeletonGraphic::setTint(Color c) {
    // The tint lives in the graphic's colour, not in the skeleton, whose own tint draw resets.
    color = c.to32();
}

Color SkeletonGraphic::getTint() const {
    return Color(color);
}

std::optional<float> SkeletonGraphic::animationDuration(std::string_view name) const {
    if (!state_) return std::nullopt;
    return state_->animationDuration(name);
}

void SkeletonGraphic::draw(UiDrawContext& ctx) {
    if (!skeleton_) return;
    const Color c = drawColor(ctx);
    if (c.a <= 0) return;
    // White here, because the colour is multiplied into each quad below and would otherwise count
    // twice.
    skeleton_->setTint(Color{1, 1, 1, 1});
    skeleton_->setRootTransform(gameObject().worldMatrix());
    // The pose has to be applied before the quads are collected, or they would show the previous
    // one.
    state_->apply(*skeleton_);
    quads_.clear();
    skeleton_->collectQuads(quads_);
    // The root transform is the object's world matrix, so the quad corners are in world units and
    // still need mapping to the output.
    const Affine2 toOut = ctx.space.worldToOutputMatrix();
    for (const SkeletonQuad& q : quads_) {
        const Sprite s = ctx.renderer.sprite(q.sprite);
        const QuadCorners corners{toOut.apply(q.corners[0]), toOut.apply(q.corners[1]),
                                  toOut.apply(q.corners[2]), toOut.apply(q.corners[3])};
        ctx.renderer.drawQuad(s, corners, q.color * c);
    }
}

} // namespace gb
