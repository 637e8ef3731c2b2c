// Hits on the hero, the red flash, death with the delay before the revival
// offer, and revival.

#include "battle/context/BattleContext.h"
#include "battle/context/HurtFlash.h"
#include "data/content/SkillTree.h"
#include "data/profile/Profile.h"
#include "heroes/HeroController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Rounding.h"
#include "platform/prefs/PrefStore.h"

namespace gb {

void HeroController::TakeDamagePlayer(int health) {
    if (_dead) return;
    BattleContext* battle = BattleContext::current();
    // The fight goes on behind the win dialog; a late hit must not undo the win.
    if (battle && battle->levelIsWon()) return;
    // health x 100 / (def + 100): a true half stays a half, so it rounds to even.
    const int taken = roundHalfEven(static_cast<double>(health) * 100.0 / static_cast<double>(def + 100));
    hp -= taken;
    // Passive heal on damage (the guard row's regain skill), before the death test.
    if (battle && profile::passiveChosen(PrefStore::current(), heroNumber(), content::kSkillRegainOnHit) &&
        random::range(0, 99) < battle->numbers().XacSuatSkill11)
        hp += roundHalfEven(taken * 3 / 10.0);
    if (battle) {
        battle->heroHealthChanged(hp);
        Vec2 at{};
        if (const GameObject* p = posTruHP.get()) at = {p->position().x, p->position().y};
        battle->showNumber(HitNumber::HeroLoss, at, taken);
    }
    startRoutine(ChangeColor());
    if (hp <= 0) {
        _dead = true;
        SetAnimation(dieAnim, false);
        startRoutine(ShowWatchVideo());
    }
}

Routine HeroController::ChangeColor() {
    return hurtFlash(ske);
}

Routine HeroController::ShowWatchVideo() {
    co_await wait(revivalOfferDelay());
    if (BattleContext* battle = BattleContext::current()) battle->heroDied();
}

void HeroController::Revival() {
    _dead = false;
    SetAnimation(idleAnim, true);
    if (BattleContext* battle = BattleContext::current()) {
        hp = battle->numbers().Health;
        battle->heroHealthChanged(hp);
    }
    _atk = false;
}

} // namespace gb
