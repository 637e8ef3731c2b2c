/*
 * Applies health and mana pickups and lights the matching glow on the hero. Health is written
 * straight into the hero's stats and capped here, while mana goes to ManaPool, which does its own
 * capping and redrawing. The glows run as routines on the owner component.
 */
#include "battle/restore/HeroRestore.h"

#include "battle/BattleIdentity.h"
#include "battle/context/HeroStats.h"
#include "battle/hud/Hud.h"
#include "battle/skills/ManaPool.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace gb {
namespace {

Routine showFor(ObjectRef effect, float seconds) {
    if (GameObject* e = effect.get()) e->setActive(true);
    co_await wait(seconds);
    // Looked up again because the effect may have been destroyed during the wait.
    if (GameObject* e = effect.get()) e->setActive(false);
}

} // namespace

void HeroRestore::HoiMau(int i) {
    GameObject* hero = battle_.Player.get();
    HeroStats* stats = hero ? hero->getComponent<HeroStats>() : nullptr;
    if (!stats) return;
    int& hp = stats->heroHp();
    hp += i;
    if (hp > n_.Health) hp = n_.Health;
    hud_.showHealth(hp, n_.Health);
    flash(kHealthGlow);
}

void HeroRestore::HoiMana(int i) {
    flash(kManaGlow);
    mana_.HoiMana(i);
}

void HeroRestore::flash(int child) {
    GameObject* hero = battle_.Player.get();
    if (!hero) return;
    owner_.startRoutine(showFor(ObjectRef(hero->child(static_cast<std::size_t>(child))), 2));
}

} // namespace gb
