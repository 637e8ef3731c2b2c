#pragma once
// The rules every monster and every boss follow alike, whatever model they
// are built on: facing, sensing, walking, the damage a hit takes, the red
// flash, starting animations and spawning effects.
//
// Facing: the art looks left at x scale +1; -1 mirrors it to look right.
// Child points mirror with their owner.

#include "platform/core/AssetRefs.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace gb {

class GameObject;
class Rigidbody2D;
class SkeletonAnimation;

namespace enemy {

void setFacing(GameObject& self, float sign);
bool facesLeft(const GameObject& self);
// +1 when facing left (the way the art is drawn), -1 when facing right.
float facingSign(const GameObject& self);
// Scale -1 when the hero is at or right of `self`, else +1.
void faceHero(GameObject& self, const GameObject* hero);
// One physics step toward the hero, turning to it; moves the position
// itself, not the body's velocity.
void walkToward(GameObject& self, const GameObject* hero, float speed);
// The same walk made by `body`'s velocity (the physics step carries the body the same distance);
// with no body, by the position.
void walkToward(GameObject& self, Rigidbody2D* body, const GameObject* hero, float speed);

// One sensing line from `from` to `to`, which sees only the layers of `mask`.
bool lineSeesHero(Vec2 from, Vec2 to, std::uint32_t mask);
// The two sensing lines, which see only the layers of `mask`.
struct Sight {
    bool left = false, right = false;
};
Sight senseHero(const GameObject* start, const GameObject* leftEnd, const GameObject* rightEnd,
                std::uint32_t mask);

// The damage a hit of `heath` takes: critical (x1.5, halves to the even
// neighbour) when a roll of 0-99 is below the hero's extra chance + 10,
// otherwise `heath` + 0..4. The number is shown at `at`, once.
int rollDamage(int heath, Vec2 at);

// Starts `anim` on track 0 unless it is `current`, the one started last.
void setAnimation(SkeletonAnimation* ske, std::string& current, std::string_view anim, bool loop);
// The stored length of an animation (not divided by the playback rate).
float duration(const SkeletonAnimation* ske, std::string_view anim);

// An effect from the pools at `where`, following it when `child`, put away
// after `lifeTime` seconds.
GameObject* spawnEffect(const TemplateRef& ob, GameObject* where, float lifeTime, bool child);
// A projectile or effect at a point, unrotated, not parented.
GameObject* spawnAt(const TemplateRef& ob, Vec3 at);
// A projectile's art points left like the monsters': mirrored (never
// rotated) to look the way `sign` says, +1 left, -1 right.
void pointProjectile(GameObject* o, float sign);
// Pushes a spawned object's body (nothing without one).
void push(GameObject* o, Vec2 impulse);
// The unit vector from `from` toward `to` (zero when they meet).
Vec2 directionTo(Vec2 from, Vec2 to);

} // namespace enemy
} // namespace gb
