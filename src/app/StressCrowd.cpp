#include "app/StressCrowd.h"

#include "battle/GameManager.h"
#include "battle/context/HeroStats.h"
#include "enemies/Monster.h"
#include "enemies/bosses/Boss.h"
#include "enemies/projectiles/Arrow.h"
#include "enemies/projectiles/BulletEnemy.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"

namespace gb {

std::vector<StressPlan> stressPlans(int walkers) {
    return {
        {std::to_string(walkers) + " walkers", {"EnemyWalk1", "EnemyWalk2"}, "", walkers},
        {"mixed battle",
         {"EnemyWalk1", "EnemyMutan1", "EnemyBowArcher", "EnemyFlySummon", "EnemyWalk2", "EnemyMutan2",
          "EnemyBowGunner", "EnemyFlyDive", "EnemyBowTwoGun", "EnemyFlyBuff", "EnemyBowFire",
          "EnemyFlySummon2"},
         "BossBlazingAbyss",
         40},
    };
}

StressCrowd::StressCrowd(World& world, const StressPlan& plan)
    : world_(world), size_(static_cast<std::size_t>(plan.monsters)) {
    for (const std::string& kind : plan.kinds)
        kinds_.push_back(TemplateRef{kind});
    if (!plan.boss.empty()) boss_ = TemplateRef{plan.boss};
    // The kinds spawn in turn: each its share of the crowd, and a quarter more for those that fall
    // in the frame their replacements are taken (a skill fells many at once).
    if (!kinds_.empty()) {
        const std::size_t share = (size_ + kinds_.size() - 1) / kinds_.size();
        for (const TemplateRef& kind : kinds_)
            pool::reserve(kind, static_cast<int>(share + share / 4 + 2), pool::Reuse::Renewed);
    }
    arrows_.reserve(64);
    bullets_.reserve(64);
    if (GameManager* gm = GameManager::instance) {
        gm->expectMonsters(plan.monsters);
        if (GameObject* hero = gm->Player.get())
            if (auto* stats = hero->getComponent<HeroStats>()) stats->heroHp() = 1000000000;
    }
}

std::size_t StressCrowd::alive() {
    // Counted among the monsters awake, not by a search of the world: the count is the bench's
    // own, and would cost more than the crowd's spawning.
    std::size_t n = 0;
    for (const Monster* m : Monster::awakeMonsters())
        if (&m->gameObject().world() == &world_ && m->onField()) ++n;
    return n;
}

int StressCrowd::shotsInFlight() {
    arrows_.clear();
    bullets_.clear();
    world_.findObjectsOfType<Arrow>(arrows_);
    world_.findObjectsOfType<BulletEnemy>(bullets_);
    return static_cast<int>(arrows_.size() + bullets_.size());
}

void StressCrowd::topUp() {
    GameObject* hero = world_.findWithTag("Player");
    const float x0 = hero ? hero->position().x : 0;
    if (boss_ && !world_.findObjectOfType<Boss>()) instantiate(boss_, {x0 + 6, 0.02f, 0}, nullptr);
    if (kinds_.empty()) return;
    for (std::size_t n = alive(); n < size_; ++n) {
        const float x = x0 + 2.5f + static_cast<float>(spawned_ % 20) * 0.8f;
        pool::take(kinds_[static_cast<std::size_t>(spawned_) % kinds_.size()], {x, 0.02f, 0}, nullptr,
                   pool::Reuse::Renewed);
        ++spawned_;
    }
}

} // namespace gb
