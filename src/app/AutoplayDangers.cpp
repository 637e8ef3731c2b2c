#include "app/AutoplayDangers.h"

#include "enemies/bosses/BlazingAbyss.h"
#include "enemies/bosses/BossDoomFather.h"
#include "enemies/bosses/BossStoneGolem.h"
#include "enemies/projectiles/Arrow.h"
#include "enemies/projectiles/BulletEnemy.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/scene2d/SkeletonAnimation.h"

#include <cmath>
#include <vector>

namespace gb {
namespace {

// A jump lifts the hero's feet about 1.4 in 0.15 s and keeps them above
// that for most of a second: anything at body height that arrives within
// this time passes under.
constexpr float kJumpLead = 0.28f;
constexpr float kWatchAhead = 0.8f; // seconds: stop swinging, a jump may be needed
constexpr float kHeroHeight = 2.3f;

bool atBodyHeight(float y, float feet) {
    return y > feet - 0.3f && y < feet + kHeroHeight;
}

void add(Danger& d, float secondsAway) {
    if (secondsAway < kJumpLead) d.soon = true;
    if (secondsAway < kWatchAhead) d.near = true;
}

} // namespace

void DangerWatch::shots(World& world, Vec3 p, Danger& d) {
    bullets_.clear();
    world.findObjectsOfType(bullets_);
    for (const BulletEnemy* b : bullets_) {
        const GameObject& o = b->gameObject();
        const Vec3 q = o.position();
        const auto* body = o.getComponent<Rigidbody2D>();
        const Vec2 v = body ? body->velocity() : Vec2{};
        const float dx = p.x - q.x;
        if (std::fabs(v.x) < 0.5f || dx * v.x <= 0 || !atBodyHeight(q.y, p.y)) continue;
        add(d, (std::fabs(dx) - 0.6f) / std::fabs(v.x));
    }
}

void DangerWatch::arrows(World& world, Vec3 p, float walk, Danger& d) {
    arrows_.clear();
    world.findObjectsOfType(arrows_);
    for (const Arrow* a : arrows_) {
        const Vec3 q = a->gameObject().position();
        if (a->count < 1) {
            // In flight: it lands where the hero was when it was shot.
            if (std::fabs(a->posEnd.x - p.x) < 0.8f && atBodyHeight(a->posEnd.y, p.y)) d.aimedAt = true;
        } else if (walk != 0 && atBodyHeight(q.y, p.y)) {
            // Resting in the way: jump over it.
            const float ahead = (q.x - p.x) * walk;
            if (ahead > 0.3f && ahead < 1.6f) d.soon = true;
        }
    }
}

void DangerWatch::bosses(World& world, Vec3 p, Danger& d) {
    bosses_.clear();
    world.findObjectsOfType(bosses_);
    for (const Boss* b : bosses_) {
        if (b->_dead || !b->checkAt) continue;
        const Vec3 q = b->gameObject().position();
        const float ahead = (p.x - q.x) * (b->gameObject().localScale().x > 0 ? -1.f : 1.f);
        const TrackEntry* e = b->ske ? b->ske->current(0) : nullptr;
        const double t = e ? e->trackTime() : 0;
        // A charge along the ground: over it at once.
        const bool golemCharge = dynamic_cast<const BossStoneGolem*>(b) && b->current_anim == b->anim_atk2;
        const bool abyssCharge = dynamic_cast<const BlazingAbyss*>(b) && b->current_anim == b->anim_atk2;
        if ((golemCharge || abyssCharge) && ahead > -1 && ahead < 7) {
            d.soon = true;
            continue;
        }
        // A boss that charges may do so when its pause ends: be free to jump then.
        const bool charger = dynamic_cast<const BossStoneGolem*>(b) || dynamic_cast<const BlazingAbyss*>(b);
        if (charger && b->current_anim == b->pauseAnimation() && ahead > -1 && ahead < 4 &&
            t > b->pauseSeconds() - 0.4)
            d.near = true;
        // The golem's slam lands at 0.87 s with a shock 2 each side.
        if (const auto* g = dynamic_cast<const BossStoneGolem*>(b); g && b->current_anim == g->anim_atk3) {
            if (std::fabs(ahead - 2) < 3.6f) add(d, static_cast<float>(0.87 - t));
            continue;
        }
        // The doom father's orb bursts 3 each side of it when it has fallen.
        if (const auto* f = dynamic_cast<const BossDoomFather*>(b)) {
            const GameObject* orb = f->objSkill2.get();
            if (orb && orb->activeSelf() && orb->name() == f->fxSkill21.name && std::fabs(p.x - q.x) < 3.6f) {
                const float fall = orb->position().y - (f->posSkill2 ? f->posSkill2->position().y - 2 : q.y);
                add(d, fall / 4);
            }
        }
    }
}

Danger DangerWatch::look(World& world, const GameObject& hero, float walk) {
    Danger d;
    const Vec3 p = hero.position();
    shots(world, p, d);
    arrows(world, p, walk, d);
    bosses(world, p, d);
    return d;
}

} // namespace gb
