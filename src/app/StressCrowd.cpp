#include "app/StressCrowd.h"

#include "battle/GameManager.h"
#include "battle/context/DamageContracts.h"
#include "battle/context/HeroStats.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"

namespace gb {

StressCrowd::StressCrowd(World& world, int size) : world_(world), size_(static_cast<std::size_t>(size)) {
    enemies_.reserve(size_ + 16);
    if (GameManager* gm = GameManager::instance)
        if (GameObject* hero = gm->Player.get())
            if (auto* stats = hero->getComponent<HeroStats>()) stats->heroHp() = 1000000000;
}

std::size_t StressCrowd::alive() {
    enemies_.clear();
    world_.findObjectsOfType<IHealthEnemy>(enemies_);
    return enemies_.size();
}

void StressCrowd::topUp() {
    GameObject* hero = world_.findWithTag("Player");
    const float x0 = hero ? hero->position().x : 0;
    for (std::size_t n = alive(); n < size_; ++n) {
        const float x = x0 + 2.5f + static_cast<float>(spawned_ % 20) * 0.8f;
        instantiate(spawned_ % 2 ? walker2_ : walker1_, {x, 1.5f, 0}, nullptr);
        ++spawned_;
    }
}

} // namespace gb
