/*
 * Holds the shared steps of the monsters as free functions that keep no state: the caller passes
 * in its object, body, skeleton and last animation name. Facing lives only in the sign of the
 * object's x scale, which the walking and turning functions write and the others read back. Damage
 * and effects reach outside the caller, through the current battle and the object pools.
 */
#include "enemies/EnemyRules.h"

#include "battle/context/BattleContext.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Random.h"
#include "platform/core/Rounding.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/scene2d/SkeletonAnimation.h"

#include <cmath>

namespace gb::enemy {
namespace {} // namespace

void setFacing(GameObject& self, float sign) {
    Vec3 s = self.localScale();
    s.x = sign;
    self.setLocalScale(s);
}

bool facesLeft(const GameObject& self) {
    return self.localScale().x > 0;
}

float facingSign(const GameObject& self) {
    return facesLeft(self) ? 1.f : -1.f;
}

// A tie in x counts as the hero being on the right, as in both walks, so turning and walking
// agree.
void faceHero(GameObject& self, const GameObject* hero) {
    if (!hero) return;
    setFacing(self, self.position().x <= hero->position().x ? -1.f : 1.f);
}

// The step is not clamped to the distance left, so it can pass the hero by less than one step and
// turn back on the next call.
void walkToward(GameObject& self, const GameObject* hero, float speed) {
    if (!hero) return;
    const float step = speed * gameTime().deltaTime;
    if (self.position().x > hero->position().x) {
        setFacing(self, 1);
        self.translate({-step, 0, 0});
    } else {
        setFacing(self, -1);
        self.translate({step, 0, 0});
    }
}

void walkToward(GameObject& self, Rigidbody2D* body, const GameObject* hero, float speed) {
    if (!body) {
        walkToward(self, hero, speed);
        return;
    }
    // A velocity outlasts the call, so losing the hero must stop the body explicitly; the position
    // walk simply stops stepping.
    if (!hero) {
        body->stopWalking();
        return;
    }
    const bool heroLeft = self.position().x > hero->position().x;
    setFacing(self, heroLeft ? 1.f : -1.f);
    body->walk(heroLeft ? -speed : speed);
}

bool lineSeesHero(Vec2 from, Vec2 to, std::uint32_t mask) {
    const PhysicsSystem* physics = PhysicsSystem::of(world());
    return physics && physics->linecast(from, to, mask);
}

Sight senseHero(const GameObject* start, const GameObject* leftEnd, const GameObject* rightEnd,
                std::uint32_t mask) {
    if (!start) return {};
    const Vec2 from = start->position().xy();
    Sight s;
    s.left = leftEnd && lineSeesHero(from, leftEnd->position().xy(), mask);
    s.right = rightEnd && lineSeesHero(from, rightEnd->position().xy(), mask);
    return s;
}

int rollDamage(int heath, Vec2 at) {
    BattleContext* battle = BattleContext::current();
    const int extraCritical = battle ? battle->numbers().XacSuatSkill12 : 0;
    int damage;
    // With an extra chance of 5, rolls 0-14 are critical, 15 in 100. A critical 5 gives 7.5, shown
    // as 8, while a critical 3 gives 4.5, shown as 4. With no battle the chance is 10 in 100 and
    // no number appears.
    const bool critical = random::range(0, 99) < extraCritical + 10;
    if (critical) {
        damage = roundHalfEvenF(static_cast<float>(heath) * 1.5f);
    } else {
        damage = heath + random::range(0, 4);
    }
    if (battle) battle->showNumber(critical ? HitNumber::Critical : HitNumber::EnemyLoss, at, damage);
    return damage;
}

void setAnimation(SkeletonAnimation* ske, std::string& current, std::string_view anim, bool loop) {
    // A one-shot asked for twice running is not restarted; another animation must be set in
    // between.
    if (anim == current) return;
    if (ske) ske->setAnimation(0, anim, loop);
    current = anim;
}

float duration(const SkeletonAnimation* ske, std::string_view anim) {
    return ske ? ske->animationDuration(anim) : 0.f;
}

GameObject* spawnEffect(const TemplateRef& ob, GameObject* where, float lifeTime, bool child) {
    if (!where || !ob) return nullptr;
    GameObject* fx = pool::take(ob, where->position(), child ? where : nullptr);
    if (fx) pool::give(*fx, lifeTime);
    return fx;
}

GameObject* spawnAt(const TemplateRef& ob, Vec3 at) {
    return ob ? pool::take(ob, at, nullptr) : nullptr;
}

void pointProjectile(GameObject* o, float sign) {
    if (!o) return;
    Vec3 s = o->localScale();
    // Taking the absolute value first keeps the projectile's size and makes repeated calls
    // harmless, whereas setFacing overwrites the scale.
    s.x = sign < 0 ? -std::fabs(s.x) : std::fabs(s.x);
    o->setLocalScale(s);
}

void push(GameObject* o, Vec2 impulse) {
    if (!o) return;
    if (auto* body = o->getComponent<Rigidbody2D>()) body->addImpulse(impulse);
}

Vec2 directionTo(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    const float length = d.length();
    return length > 0 ? d / length : Vec2{};
}

} // namespace gb::enemy
