// Hits on the hero, the red flash, death with the delay before the revival
// offer, and revival.

#include "battle/GameManager.h"
#include "data/content/SkillTree.h"
#include "data/profile/Profile.h"
#include "heroes/HeroController.h"
#include "heroes/RevivalOffer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Rounding.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene2d/SkeletonAnimation.h"

namespace gb {

namespace {
constexpr Color32 kHitTint{231, 32, 32, 255};
constexpr Color32 kNoTint{255, 255, 255, 255};
} // namespace

void HeroController::TakeDamagePlayer(int health) {
    if (_dead) return;
    GameManager* gm = GameManager::instance;
    // health x 100 / (def + 100): a true half stays a half, so it rounds to even.
    const int taken = roundHalfEven(static_cast<double>(health) * 100.0 / static_cast<double>(def + 100));
    hp -= taken;
    // Passive heal on damage (the guard row's regain skill), before the death test.
    if (gm && profile::passiveChosen(PrefStore::current(), heroNumber(), content::kSkillRegainOnHit) &&
        random::range(0, 99) < gm->XacSuatSkill11)
        hp += roundHalfEven(taken * 3 / 10.0);
    if (gm) {
        gm->FillAmoutHP(hp);
        Vec2 at{};
        if (const GameObject* p = posTruHP.get()) at = {p->position().x, p->position().y};
        gm->TruHpMain(at, taken);
    }
    startRoutine(ChangeColor());
    if (hp <= 0) {
        _dead = true;
        SetAnimation(dieAnim, false);
        startRoutine(ShowWatchVideo());
    }
}

Routine HeroController::ChangeColor() {
    if (SkeletonAnimation* sk = ske.get()) sk->setTint(Color(kHitTint));
    co_await wait(0.1f);
    if (SkeletonAnimation* sk = ske.get()) sk->setTint(Color(kNoTint));
}

Routine HeroController::ShowWatchVideo() {
    co_await wait(revivalOfferDelay());
    if (GameManager* gm = GameManager::instance) ShowVideoRivival(*gm);
}

void HeroController::Revival() {
    _dead = false;
    SetAnimation(idleAnim, true);
    if (GameManager* gm = GameManager::instance) {
        hp = gm->Health;
        gm->FillAmoutHP(hp);
    }
    _atk = false;
}

} // namespace gb
