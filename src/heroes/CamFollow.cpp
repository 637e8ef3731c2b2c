/*
 * Moves a camera after the hero and jolts it on request. start fixes the offset between the two,
 * update eases towards hero plus offset, and Shake runs as a routine over several frames. Follow
 * and shake both write the same position, so a change to one has to allow for the other.
 */
#include "heroes/CamFollow.h"

#include "platform/core/Fields.h"
#include "platform/core/Random.h"
#include "platform/core/SmoothDamp.h"
#include "platform/core/World.h"

namespace gb {

CamFollow* CamFollow::instance = nullptr;

namespace {
float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
} // namespace

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt) {
    // The floor of 0.0001 s keeps a zero or negative smoothing time out of the step.
    Vec3 result = smoothDampUnclamped(current, target, velocity, std::max(smoothTime, 0.0001f), dt);
    // Past the target: stop on it (the velocity that would reach it there is zero).
    if (dot(target - current, result - target) > 0) {
        // From 0 towards 10 with a result of 10.5, the dot product is 10 * 0.5 = 5, so the result
        // becomes 10.
        result = target;
        velocity = {};
    }
    return result;
}

void CamFollow::fields(Fields& f) {
    f("playerTransform", playerTransform)("velocity", velocity)("originalDistance", originalDistance);
    f("smoothTime", smoothTime)("shakeDuration", shakeDuration)("shakeAmount", shakeAmount);
    f("decreaseFactor", decreaseFactor)("originalPos", originalPos)("currentShakeDuration",
                                                                    currentShakeDuration);
    f("currentDistance", currentDistance)("defaultPos", defaultPos)("Player", Player);
}

void CamFollow::start() {
    instance = this;
    Player = ObjectRef(world().findWithTag("Player"));
    playerTransform = Player;
    defaultPos = gameObject().position();
    if (const GameObject* hero = playerTransform.get()) originalDistance = defaultPos - hero->position();
}

void CamFollow::onDestroy() {
    // A follower started later may hold the pointer by now and must keep it.
    if (instance == this) instance = nullptr;
}

void CamFollow::update() {
    playerTransform = Player;
    const GameObject* hero = playerTransform.get();
    if (!hero) return;
    const Vec3 target = hero->position() + originalDistance;
    gameObject().setPosition(
        smoothDamp(gameObject().position(), target, velocity, smoothTime, gameTime().deltaTime));
}

void CamFollow::FixPosition() {
    if (const GameObject* hero = playerTransform.get())
        gameObject().setPosition(hero->position() + originalDistance);
}

void CamFollow::ResetPos() {
    gameObject().setPosition(defaultPos);
}

void CamFollow::ShakeCamera() {
    startRoutine(Shake());
}

Routine CamFollow::Shake() {
    originalPos = gameObject().position();
    currentShakeDuration = shakeDuration;
    // Offsets start from the fixed originalPos, so they do not add up to a drift. With the
    // defaults a budget of 0.1 shrinks by 0.3 per second, so a shake lasts about 0.33 s.
    for (;;) {
        co_await nextFrame();
        if (currentShakeDuration <= 0) break;
        gameObject().setPosition(originalPos + random::insideUnitSphere() * shakeAmount);
        currentShakeDuration -= gameTime().deltaTime * decreaseFactor;
    }
    gameObject().setPosition(originalPos);
}

} // namespace gb
