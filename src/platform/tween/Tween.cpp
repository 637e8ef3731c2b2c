/*
 * Runs timed changes of an object's transform, or of a float through a setter. The tween functions
 * go to the TweenSystem of the object's world, which takes a pool slot and returns a handle of
 * index and generation; the handle then sets options on that slot. On each afterUpdate a running
 * tween gains elapsed time, and applyAt eases and writes the value. A tween leaves the pool when
 * it completes, is killed or loses its target.
 */
#include "platform/tween/Tween.h"

#include "platform/core/GameObject.h"

namespace gb {

TweenSystem::Tween* TweenSystem::get(std::uint32_t index, std::uint32_t gen) {
    return tweens_.get({index, gen});
}

TweenHandle TweenSystem::make(GameObject& target, Property p, Vec3 from, Vec3 to, float duration) {
    const SlotId id = tweens_.take();
    Tween& t = tweens_.at(id.index);
    t.prop = p;
    t.target = ObjectRef(&target);
    t.from = from;
    t.to = to;
    t.duration = duration;
    ++active_;
    return {this, id.index, id.generation};
}

// The start value is read once, here. If other code moves the object later, the next step
// overwrites that move.
TweenHandle TweenSystem::add(GameObject& o, Property p, Vec3 to, float duration) {
    Vec3 from{};
    switch (p) {
    case Property::Position:
        from = o.position();
        break;
    case Property::X:
        from = {o.position().x, 0, 0};
        break;
    // One-axis tweens keep their number in x whichever axis they move, which is why applyAt reads
    // v.x for y too.
    case Property::Y:
        from = {o.position().y, 0, 0};
        break;
    case Property::LocalX:
        from = {o.localPosition().x, 0, 0};
        break;
    case Property::LocalY:
        from = {o.localPosition().y, 0, 0};
        break;
    case Property::Scale:
        from = o.localScale();
        break;
    case Property::Value:
        break;
    }
    return make(o, p, from, to, duration);
}

TweenHandle TweenSystem::addValue(GameObject& owner, float from, float to, float duration,
                                  std::function<void(float)> apply) {
    TweenHandle h = make(owner, Property::Value, {from, 0, 0}, {to, 0, 0}, duration);
    tweens_.at(h.index()).apply = std::move(apply);
    return h;
}

// The live test makes a second release do nothing and keeps active_ equal to the number of live
// slots.
void TweenSystem::release(std::uint32_t index) {
    if (!tweens_.live(index)) return;
    tweens_.release(tweens_.idAt(index));
    --active_;
}

void TweenSystem::killAllOf(const GameObject& target) {
    for (std::uint32_t i = 1; i < tweens_.size(); ++i) {
        const Tween& t = tweens_.at(i);
        if (tweens_.live(i) && t.target.id() == target.handle()) release(i);
    }
}

void TweenSystem::killHorizontalMovesOf(const GameObject& target) {
    for (std::uint32_t i = 1; i < tweens_.size(); ++i) {
        const Tween& t = tweens_.at(i);
        const bool movesX =
            t.prop == Property::Position || t.prop == Property::X || t.prop == Property::LocalX;
        if (tweens_.live(i) && movesX && t.target.id() == target.handle()) release(i);
    }
}

// k is raw progress before easing. With from 2, to 6 and OutQuad, k = 0.5 eases to 0.75 and gives
// 2 + 4 * 0.75 = 5.
void TweenSystem::applyAt(Tween& t, float k) {
    GameObject* o = t.target.get();
    if (!o) return;
    const float e = applyEase(t.ease, k);
    const Vec3 v = t.from + (t.to - t.from) * e;
    switch (t.prop) {
    case Property::Position:
        o->setPosition(v);
        break;
    case Property::X: {
        // Reading the position afresh and changing one axis lets an x and a y tween run on the
        // same object.
        Vec3 p = o->position();
        p.x = v.x;
        o->setPosition(p);
        break;
    }
    case Property::Y: {
        Vec3 p = o->position();
        p.y = v.x;
        o->setPosition(p);
        break;
    }
    case Property::LocalX: {
        Vec3 p = o->localPosition();
        p.x = v.x;
        o->setLocalPosition(p);
        break;
    }
    case Property::LocalY: {
        Vec3 p = o->localPosition();
        p.y = v.x;
        o->setLocalPosition(p);
        break;
    }
    case Property::Scale:
        o->setLocalScale(v);
        break;
    case Property::Value:
        if (t.apply) t.apply(v.x);
        break;
    }
}

void TweenSystem::afterUpdate() {
    World& w = World::current();
    // The count is fixed before the loop, so slots appended by callbacks wait for the next pass.
    const std::size_t n = tweens_.size();
    for (std::uint32_t i = 1; i < n; ++i) {
        Tween* t = &tweens_.at(i);
        if (!tweens_.live(i) || t->paused) continue;
        if (!t->target.get()) {
            release(i); // its object is gone: the tween dies quietly
            continue;
        }
        const float dt = t->realtime ? w.time().unscaledDeltaTime : w.time().deltaTime;
        // With scaled time stopped, ordinary tweens hold still, even those of zero duration, while
        // realtime ones go on.
        if (dt <= 0) continue;
        t->elapsed += dt;
        // A yoyo tween never reaches the completion code below, so its onComplete does not run.
        if (t->yoyo) {
            // A long frame may cross several turns, so the surplus is carried over. With duration
            // 1 and elapsed 0.9, a dt of 0.3 leaves 0.2 on the way back, applied as 0.8.
            while (t->duration > 0 && t->elapsed >= t->duration) {
                t->elapsed -= t->duration;
                t->forward = !t->forward;
            }
            const float k = t->duration > 0 ? t->elapsed / t->duration : 1.f;
            applyAt(*t, t->forward ? k : 1 - k);
            continue;
        }
        if (t->duration <= 0 || t->elapsed >= t->duration) {
            applyAt(*t, 1);
            // The callback is moved out before the slot is released, so it runs when the tween no
            // longer counts as active.
            std::function<void()> done = std::move(tweens_.at(i).complete);
            release(i);
            if (done) done(); // may start new tweens (the vector may grow)
            continue;
        }
        applyAt(*t, t->elapsed / t->duration);
    }
}

// A handle without a system, or whose generation no longer matches its slot, changes nothing but
// still returns itself, so chained calls go on. sys_ is a plain pointer, so a handle must not be
// used after its system is gone.
TweenHandle& TweenHandle::ease(Ease e) {
    if (auto* t = sys_ ? sys_->get(index_, gen_) : nullptr) t->ease = e;
    return *this;
}
TweenHandle& TweenHandle::yoyoForever() {
    if (auto* t = sys_ ? sys_->get(index_, gen_) : nullptr) t->yoyo = true;
    return *this;
}
TweenHandle& TweenHandle::realtime(bool r) {
    if (auto* t = sys_ ? sys_->get(index_, gen_) : nullptr) t->realtime = r;
    return *this;
}
TweenHandle& TweenHandle::onComplete(std::function<void()> f) {
    if (auto* t = sys_ ? sys_->get(index_, gen_) : nullptr) t->complete = std::move(f);
    return *this;
}
void TweenHandle::pause() {
    if (auto* t = sys_ ? sys_->get(index_, gen_) : nullptr) t->paused = true;
}
void TweenHandle::resume() {
    if (auto* t = sys_ ? sys_->get(index_, gen_) : nullptr) t->paused = false;
}
void TweenHandle::kill() {
    if (sys_ && sys_->get(index_, gen_)) sys_->release(index_);
}
bool TweenHandle::active() const {
    return sys_ && const_cast<TweenSystem*>(sys_)->get(index_, gen_);
}

namespace tween {
namespace {
TweenSystem& sys(GameObject& o) {
    return *TweenSystem::of(o.world());
}
} // namespace
TweenHandle moveTo(GameObject& o, Vec3 to, float d) {
    return sys(o).add(o, TweenSystem::Property::Position, to, d);
}
TweenHandle moveX(GameObject& o, float x, float d) {
    return sys(o).add(o, TweenSystem::Property::X, {x, 0, 0}, d);
}
TweenHandle moveY(GameObject& o, float y, float d) {
    return sys(o).add(o, TweenSystem::Property::Y, {y, 0, 0}, d);
}
TweenHandle moveLocalX(GameObject& o, float x, float d) {
    return sys(o).add(o, TweenSystem::Property::LocalX, {x, 0, 0}, d);
}
TweenHandle moveLocalY(GameObject& o, float y, float d) {
    return sys(o).add(o, TweenSystem::Property::LocalY, {y, 0, 0}, d);
}
TweenHandle scaleTo(GameObject& o, Vec3 to, float d) {
    return sys(o).add(o, TweenSystem::Property::Scale, to, d);
}
// The owner's state is neither read nor written; it only limits how long the tween may live.
TweenHandle value(GameObject& owner, float from, float to, float d, std::function<void(float)> apply) {
    return sys(owner).addValue(owner, from, to, d, std::move(apply));
}
} // namespace tween

} // namespace gb
