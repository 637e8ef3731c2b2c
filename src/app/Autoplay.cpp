#include "app/Autoplay.h"

#include "battle/GameManager.h"
#include "battle/context/DamageContracts.h"
#include "enemies/Monster.h"
#include "enemies/bosses/Boss.h"
#include "heroes/HeroController.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace gb {

namespace {

constexpr double kLongestHold = 0.5;       // seconds without a swing, waiting to jump
constexpr double kSwingBetweenHolds = 0.7; // seconds of fighting before it holds again
// World units from a foe behind it at which it turns to face the foe.
constexpr float kLeastTurnRoom = 0.5f;
// Less than this in a frame of running: something stops the hero.
constexpr float kNoHeadway = 0.02f;

std::string keyOf(Action a) {
    return std::string(bindingOf(a).keys[0]);
}

} // namespace

void Autoplay::hold(Action way, bool down) {
    bool& state = way == Action::RunLeft ? left_ : right_;
    if (state == down) return;
    state = down;
    key_(keyOf(way), down);
}

void Autoplay::run(bool toRight) {
    hold(toRight ? Action::RunLeft : Action::RunRight, false);
    hold(toRight ? Action::RunRight : Action::RunLeft, true);
}

void Autoplay::tap(Action a) {
    if (!tapped_.empty()) return; // one tap at a time: down this frame, up the next
    tapped_ = keyOf(a);
    key_(tapped_, true);
}

void Autoplay::releaseAll() {
    hold(Action::RunLeft, false);
    hold(Action::RunRight, false);
}

GameObject* Autoplay::nearestFoe(World& world, Vec3 p) {
    foes_.clear();
    world.findObjectsOfType<IHealthEnemy>(foes_);
    GameObject* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (IHealthEnemy* e : foes_) {
        auto* c = dynamic_cast<Component*>(e);
        if (!c) continue;
        // One already dying is no target (its removal waits for the frame's end).
        if (const auto* m = dynamic_cast<const Monster*>(c); m && m->_dead) continue;
        if (const auto* b = dynamic_cast<const Boss*>(c); b && b->_dead) continue;
        const Vec3 q = c->gameObject().position();
        const float d = std::fabs(q.x - p.x) + 0.5f * std::fabs(q.y - p.y);
        if (d < best) {
            best = d;
            target = &c->gameObject();
        }
    }
    return target;
}

void Autoplay::step(World& world) {
    if (!tapped_.empty()) {
        key_(tapped_, false);
        tapped_.clear();
        return;
    }
    if (menuStep(world)) {
        releaseAll();
        return;
    }
    GameManager* gm = GameManager::instance;
    GameObject* hero = world.findWithTag("Player");
    if (!gm || !hero) {
        releaseAll();
        return;
    }
    const double now = world.time().unscaledTime;
    const Vec3 p = hero->position();
    const auto* self = hero->getComponent<HeroController>();
    const bool grounded = self && self->_ground;
    const bool swinging = self && self->_atk;

    // Over what is coming, whatever else it was doing.
    const float walk = right_ ? 1.f : left_ ? -1.f : 0.f;
    const Danger danger = dangers_.look(world, *hero, walk);
    if (danger.soon && grounded && !swinging) {
        tap(Action::Jump);
        return;
    }

    GameObject* target = nearestFoe(world, p);
    if (now < sidestepUntil_) {
        // Off the spot an arrow is aimed at, on toward the foe (through it, if need be).
        const bool toRight = !target || target->position().x >= p.x;
        run(toRight);
        return;
    }
    if (target) {
        const float dx = target->position().x - p.x;
        const float dy = target->position().y - p.y;
        const bool facingRight = hero->localScale().x > 0;
        if (dy < -1.2f && std::fabs(dx) < 2.5f) {
            // It is down below a platform the hero stands on: run on until he drops off.
            run(facingRight);
            return;
        }
        // Big bodies are struck from further off.
        const auto* body = target->getComponent<BoxCollider2D>();
        const float reach = 1.1f + (body ? body->size.x / 2 : 0.5f);
        if (std::fabs(dx) < reach) {
            // In reach: face it (only the one way held), then strike. A turn
            // is a frame of running: with the foe behind and closer than
            // that, it would carry the hero past it, to turn back the next
            // frame, and so on for ever without a swing. Walk on out of it
            // first, then turn; against a wall, turn at once.
            const float turnRoom = std::max(kLeastTurnRoom, 2 * (self ? self->speed : 0.f));
            const bool blocked = walkingOut_ && std::fabs(p.x - walkOutFrom_) < kNoHeadway;
            walkingOut_ = (dx > 0) != facingRight && std::fabs(dx) < turnRoom && !blocked;
            walkOutFrom_ = p.x;
            if (walkingOut_) {
                run(facingRight);
                return;
            }
            if ((dx > 0) != facingRight) {
                run(dx > 0);
                return;
            }
            releaseAll();
            // Keep free to jump what is coming, but not for ever: under a
            // steady hail it fights on between the jumps.
            if (danger.near && now < holdUntil_) return;
            if (danger.near && now >= holdUntil_ + kSwingBetweenHolds) holdUntil_ = now + kLongestHold;
            if (now >= nextSkill_) {
                static constexpr Action skills[3] = {Action::Skill1, Action::Skill2, Action::Skill3};
                tap(skills[skillTurn_++ % 3]);
                nextSkill_ = now + 3.5;
                nextAttack_ = now + 0.3;
                return;
            }
            if (now >= nextAttack_) {
                tap(Action::Attack);
                nextAttack_ = now + 0.25;
            }
            return;
        }
        run(dx > 0);
    } else if (gm->manChoi >= 2) {
        // The last wave is cleared: wait where it stands for a boss to come,
        // rather than against the map's far edge.
        releaseAll();
        return;
    } else {
        // The wave is cleared: walk on to the next gate.
        run(true);
    }

    // Stuck against something: jump.
    if (now >= nextJumpCheck_) {
        if ((left_ || right_) && std::fabs(p.x - lastX_) < 0.05f) tap(Action::Jump);
        lastX_ = p.x;
        nextJumpCheck_ = now + 0.5;
    }
}

} // namespace gb
