/*
 * Plays animations on a skeleton and draws its quads, posing as late as it can. load() builds the
 * skeleton and its state once; advance() moves the animation on, and settle() either poses at once
 * for the afterimage or records what the pose needs. makeDeferredPose() turns that record into
 * quads when a getter, a setter or draw() needs them. posedRoot_ and posedInputs_ say what the
 * quads were made from, so draw() can tell when they are out of date.
 */
#include "platform/scene2d/SkeletonAnimation.h"

#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene2d/SkeletonCache.h"

namespace gb {

void SkeletonAnimation::fields(Fields& f) {
    if (f.dumping()) return;
    f("skeleton", skeletonName)("animation", startAnimation)("loop", startLoop)("timeScale", timeScale_)(
        "afterimage", afterimageField_);
    drawableFields(f);
}

void SkeletonAnimation::animationsPlayed(std::vector<Use>& out) const {
    // The view points into startAnimation and holds only until that string changes or the
    // component goes.
    if (!startAnimation.empty()) out.push_back({"animation", startAnimation});
}

void SkeletonAnimation::dumpExtra(nlohmann::json& object) const {
    const TrackEntry* e = current(0);
    object["anim"] = e ? nlohmann::json(std::string(e->name())) : nlohmann::json();
}

void SkeletonAnimation::awake() {
    // Woken again (a character a pool makes anew): as a load leaves it, without loading again.
    if (state_) {
        restart();
        return;
    }
    load();
}

// Needs a loaded skeleton, as skeleton_ and state_ are used unchecked. Tint, tracks and event
// callback are dropped, but a time scale or afterimage set while running stays, because the
// setters write the fields read here.
void SkeletonAnimation::restart() {
    skeleton_->setToSetupPose();
    skeleton_->setTint(Color{});
    skeleton_->setRootTransform(Affine2{});
    skeleton_->updateWorldTransforms();
    state_->clearTracks();
    state_->setEventCallback(nullptr);
    state_->setTimeScale(timeScale_);
    trail_.clear();
    trail_.setEnabled(false);
    trail_.setEnabled(afterimageField_);
    if (!startAnimation.empty()) state_->setAnimation(0, startAnimation, startLoop);
    poseChanged();
    pose();
}

void SkeletonAnimation::start() {
    // Only an empty name is reported here, and not before start, so code that adds the component
    // can still name the skeleton after awake.
    if (!load() && skeletonName.empty())
        logError(gameObject().name() + ": SkeletonAnimation names no skeleton");
}

bool SkeletonAnimation::valid() {
    return load();
}

bool SkeletonAnimation::load() {
    // Once loaded, a later change of skeletonName has no effect.
    if (state_) return true;
    // Built in code, the name is set after awake: try again once it is.
    if (skeletonName.empty() || skeletonName == triedName_) return false;
    // Noted before the attempt, so a name that fails is not looked up again by every advance(); a
    // different name gets a fresh try.
    triedName_ = skeletonName;
    data_ = sharedSkeleton(skeletonName);
    if (!data_) return false;
    skeleton_.emplace(data_);
    state_.emplace(data_);
    state_->setTimeScale(timeScale_);
    quads_.reserve(data_->slots().size());
    sprites_.reserve(data_->attachments().size()); // so the first draw allocates nothing
    if (afterimageField_) trail_.setEnabled(true);
    // A missing start animation is logged but does not fail the load: the skeleton still shows and
    // can play others.
    if (!startAnimation.empty() && !state_->setAnimation(0, startAnimation, startLoop)) {
        logError("skeletons/" + skeletonName + ".json: no animation \"" + startAnimation + "\" (wanted by " +
                 gameObject().name() + ")");
    }
    // Gives draw() quads even if it runs before the first settle().
    pose();
    return true;
}

const TrackEntry* SkeletonAnimation::setAnimation(int track, std::string_view name, bool loop) {
    if (!load()) return nullptr;
    poseChanged();
    return state_->setAnimation(track, name, loop);
}

const TrackEntry* SkeletonAnimation::current(int track) const {
    return state_ ? state_->current(track) : nullptr;
}

void SkeletonAnimation::clearTrack(int track) {
    poseChanged();
    if (state_) state_->clearTrack(track);
}

// Works before loading too: load() passes the kept value on.
void SkeletonAnimation::setTimeScale(float s) {
    timeScale_ = s;
    if (state_) state_->setTimeScale(s);
}

void SkeletonAnimation::setEventCallback(EventCallback callback) {
    // Without a loadable skeleton the callback is dropped, not kept for later, so set it once the
    // name is in place.
    if (load()) state_->setEventCallback(std::move(callback));
}

bool SkeletonAnimation::setAttachment(std::string_view slot, std::string_view attachment) {
    makeDeferredPose(); // it shows what the slot showed when it was settled
    poseChanged();
    return load() && skeleton_->setAttachment(slot, attachment);
}

void SkeletonAnimation::setTint(Color tint) {
    // As with attachments, the recorded pose is finished under the old tint before the new one
    // goes in.
    makeDeferredPose();
    poseChanged();
    if (load()) skeleton_->setTint(tint);
}

Color SkeletonAnimation::tint() const {
    return skeleton_ ? skeleton_->tint() : Color{};
}

// Returns 0 both for an unknown name and before loading; it does not load by itself.
float SkeletonAnimation::animationDuration(std::string_view name) const {
    if (!data_) return 0;
    return data_->animationDuration(name).value_or(0.f);
}

void SkeletonAnimation::setAfterimage(bool on) {
    afterimageField_ = on;
    trail_.setEnabled(on);
}

// Answers from the last pose made or settled: if the object has moved since, the position is still
// the one from before the move.
std::optional<Vec2> SkeletonAnimation::boneWorldPosition(std::string_view bone) const {
    if (!skeleton_) return std::nullopt;
    makeDeferredPose();
    return skeleton_->boneWorldPosition(bone);
}

const Skeleton* SkeletonAnimation::skeleton() const {
    if (!skeleton_) return nullptr;
    makeDeferredPose();
    return &*skeleton_;
}

void SkeletonAnimation::advance(float dt) {
    if (!load()) return;
    poseChanged();
    state_->update(dt);
}

// Poses from the present root and tracks. Any recorded pose is older, so it is dropped first, or a
// later makeDeferredPose() would put it back over this one.
void SkeletonAnimation::pose() {
    deferred_.reset();
    posedRoot_ = gameObject().worldMatrix();
    posedInputs_ = poseInputs_;
    skeleton_->setRootTransform(posedRoot_);
    state_->apply(*skeleton_);
    quads_.clear();
    skeleton_->collectQuads(quads_);
}

// A newer record replaces one nobody looked at, so several updates between two draws cost one
// pose.
void SkeletonAnimation::deferPose() {
    deferred_ = DeferredPose{gameObject().worldMatrix(), poseInputs_, state_->samples()};
}

// Const so that getters can call it. It notes the recorded root and inputs as posed, not the
// present ones, so draw() still notices a change made after settle().
void SkeletonAnimation::makeDeferredPose() const {
    if (!deferred_) return;
    // Copied out because the next line empties deferred_.
    const DeferredPose d = *deferred_;
    deferred_.reset();
    posedRoot_ = d.root;
    posedInputs_ = d.inputs;
    skeleton_->setRootTransform(d.root);
    AnimationState::apply(d.samples, *skeleton_);
    quads_.clear();
    skeleton_->collectQuads(quads_);
}

void SkeletonAnimation::settle(float dt) {
    if (!state_) return;
    // The afterimage copies the pose as it settles; otherwise it waits until it is looked at.
    if (trail_.enabled()) {
        pose();
    } else {
        deferPose();
    }
    trail_.update(dt, *skeleton_);
}

void SkeletonAnimation::draw(DrawContext& ctx) {
    if (!state_) return;
    makeDeferredPose();
    // Tint, attachments and placement as they are now: posed again only if one changed since.
    const Affine2& root = gameObject().worldMatrix();
    const bool moved = root.a != posedRoot_.a || root.b != posedRoot_.b || root.c != posedRoot_.c ||
                       root.d != posedRoot_.d || root.tx != posedRoot_.tx || root.ty != posedRoot_.ty;
    if (moved || posedInputs_ != poseInputs_) pose();
    // Cached sprites belong to one renderer and one sprite epoch; when either differs, all are
    // looked up anew.
    if (spritesOf_ != &ctx.renderer || spritesEpoch_ != ctx.renderer.spriteEpoch()) {
        sprites_.assign(data_->attachments().size(), Sprite{});
        spritesOf_ = &ctx.renderer;
        spritesEpoch_ = ctx.renderer.spriteEpoch();
    }
    // The trail goes first so that it lies behind the character.
    if (trail_.count() > 0) {
        trailQuads_.clear();
        trail_.collectQuads(trailQuads_);
        drawQuads(ctx, trailQuads_);
    }
    drawQuads(ctx, quads_);
}

void SkeletonAnimation::drawQuads(DrawContext& ctx, const std::vector<SkeletonQuad>& quads) {
    for (const SkeletonQuad& q : quads) {
        Sprite s;
        if (q.attachment >= 0 && static_cast<std::size_t>(q.attachment) < sprites_.size()) {
            Sprite& cached = sprites_[static_cast<std::size_t>(q.attachment)];
            // Looked up on first use. One that stays invalid is asked for again on each draw.
            if (!cached.valid()) cached = ctx.renderer.sprite(q.sprite);
            s = cached;
        } else {
            // A quad without a cache entry is looked up every time.
            s = ctx.renderer.sprite(q.sprite);
        }
        const auto& c = q.corners;
        ctx.renderer.drawQuad(s,
                              {ctx.view.toScreen(c[0]), ctx.view.toScreen(c[1]), ctx.view.toScreen(c[2]),
                               ctx.view.toScreen(c[3])},
                              q.color);
    }
}

} // namespace gb
