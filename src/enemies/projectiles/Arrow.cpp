/*
 * Flies an arrow along a curve that is fixed on its first frame and followed in physics steps.
 * onEnable clears aimed_ and count, so an arrow reused from the pool aims afresh. Touching the
 * player or the ground gives it back to the pool.
 */
#include "enemies/projectiles/Arrow.h"

#include "platform/core/Fields.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

#include <algorithm>

namespace gb {
namespace {

constexpr float kFlightsPerSecond = 2.5f; // a flight of 0.4 s
constexpr std::size_t kAimChild = 4;      // the hero's fifth child
constexpr Vec3 kArcRise = Vec3{0, 0.1f, 0} * 5;

Vec3 lerpClamped(Vec3 a, Vec3 b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return a + (b - a) * t;
}

} // namespace

void Arrow::fields(Fields& f) {
    f("posEnd", posEnd)("posStart", posStart)("posMiddle", posMiddle)("count", count);
}

void Arrow::onEnable() {
    aimed_ = false;
    count = 0;
}

void Arrow::aim() {
    aimed_ = true;
    posStart = gameObject().position();
    // Stands when there is no hero or no such child: the arrow then rises a little and comes back
    // to its start.
    posEnd = posStart;
    if (const GameObject* hero = world().findWithTag("Player"))
        if (const GameObject* mark = hero->child(kAimChild)) posEnd = mark->position();
    posMiddle = (posStart + posEnd) * 0.5f + kArcRise;
}

Vec3 Arrow::arcPoint(Vec3 start, Vec3 middle, Vec3 end, float t) {
    // A quadratic Bezier curve, which bends toward middle without reaching it: with heights 0, 0.5
    // and 0, the point at t 0.5 is at 0.25.
    return lerpClamped(lerpClamped(start, middle, t), lerpClamped(middle, end, t), t);
}

// Its first frame aims, whether that frame begins with a physics step or not.
void Arrow::update() {
    if (!aimed_) aim();
}

void Arrow::fixedUpdate() {
    if (!aimed_) aim();
    ArrowMoveArc();
}

void Arrow::ArrowMoveArc() {
    if (count >= 1) return; // it rests where it landed
    // The last step may carry count past 1; lerpClamped limits it, so the arrow ends exactly on
    // posEnd. A step of 0.02 s adds 0.05.
    count += gameTime().deltaTime * kFlightsPerSecond;
    gameObject().setPosition(arcPoint(posStart, posMiddle, posEnd, count));
}

void Arrow::onTriggerEnter(Collider2D& other) {
    const GameObject& o = other.gameObject();
    if (o.compareTag("Player") || o.compareTag("ground")) pool::give(gameObject());
}

} // namespace gb
