#include "app/Autoplay.h"

#include "battle/GameManager.h"
#include "battle/context/DamageContracts.h"
#include "platform/core/World.h"

#include <cmath>
#include <limits>
#include <vector>

namespace gb {

namespace {

std::string keyOf(Action a) {
    return std::string(bindingOf(a).keys[0]);
}

} // namespace

void Autoplay::hold(Action run, bool down) {
    bool& state = run == Action::RunLeft ? left_ : right_;
    if (state == down) return;
    state = down;
    key_(keyOf(run), down);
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

void Autoplay::step(World& world) {
    if (!tapped_.empty()) {
        key_(tapped_, false);
        tapped_.clear();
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

    // The nearest monster still standing.
    enemies_.clear();
    world.findObjectsOfType<IHealthEnemy>(enemies_);
    GameObject* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (IHealthEnemy* e : enemies_) {
        auto* c = dynamic_cast<Component*>(e);
        if (!c) continue;
        const Vec3 q = c->gameObject().position();
        const float d = std::fabs(q.x - p.x) + 0.5f * std::fabs(q.y - p.y);
        if (d < best) {
            best = d;
            target = &c->gameObject();
        }
    }

    if (target) {
        const float dx = target->position().x - p.x;
        const bool facingRight = hero->localScale().x > 0;
        if (std::fabs(dx) < 1.6f) {
            // In reach: face it, then strike.
            if ((dx > 0) != facingRight) {
                hold(dx > 0 ? Action::RunRight : Action::RunLeft, true);
                return;
            }
            releaseAll();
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
        hold(dx > 0 ? Action::RunLeft : Action::RunRight, false);
        hold(dx > 0 ? Action::RunRight : Action::RunLeft, true);
    } else {
        // The wave is cleared: walk on to the next gate.
        hold(Action::RunLeft, false);
        hold(Action::RunRight, true);
    }

    // Stuck against something: jump.
    if (now >= nextJumpCheck_) {
        if ((left_ || right_) && std::fabs(p.x - lastX_) < 0.05f) tap(Action::Jump);
        lastX_ = p.x;
        nextJumpCheck_ = now + 0.5;
    }
}

} // namespace gb
