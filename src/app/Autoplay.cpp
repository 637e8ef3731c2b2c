#include "app/Autoplay.h"

#include "battle/DamageContracts.h"
#include "battle/GameManager.h"
#include "platform/core/World.h"

#include <cmath>
#include <limits>
#include <vector>

namespace gb {

void Autoplay::hold(const std::string& key, bool down) {
    bool& state = key == "a" ? left_ : right_;
    if (state == down) return;
    state = down;
    key_(key, down);
}

void Autoplay::tap(const std::string& key) {
    if (!tapped_.empty()) return; // one tap at a time: down this frame, up the next
    tapped_ = key;
    key_(key, true);
}

void Autoplay::releaseAll() {
    hold("a", false);
    hold("d", false);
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
    std::vector<IHealthEnemy*> enemies;
    world.findObjectsOfType<IHealthEnemy>(enemies);
    GameObject* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (IHealthEnemy* e : enemies) {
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
                hold(dx > 0 ? "d" : "a", true);
                return;
            }
            releaseAll();
            if (now >= nextSkill_) {
                static const char* skills[3] = {"k", "l", "i"};
                tap(skills[skillTurn_++ % 3]);
                nextSkill_ = now + 3.5;
                nextAttack_ = now + 0.3;
                return;
            }
            if (now >= nextAttack_) {
                tap("j");
                nextAttack_ = now + 0.25;
            }
            return;
        }
        hold(dx > 0 ? "a" : "d", false);
        hold(dx > 0 ? "d" : "a", true);
    } else {
        // The wave is cleared: walk on to the next gate.
        hold("a", false);
        hold("d", true);
    }

    // Stuck against something: jump.
    if (now >= nextJumpCheck_) {
        if ((left_ || right_) && std::fabs(p.x - lastX_) < 0.05f) tap("space");
        lastX_ = p.x;
        nextJumpCheck_ = now + 0.5;
    }
}

} // namespace gb
