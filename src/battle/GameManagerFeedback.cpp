// Floating numbers, the health and mana bars, skill charging and kills.

#include "battle/GameManager.h"
#include "data/DataGame.h"
#include "data/GameContent.h"
#include "data/profile/Profile.h"
#include "platform/core/Rounding.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

#include <cmath>
#include <sstream>

namespace gb {

// Updates the battle's on-screen feedback from the controller's own fields and the saved profile.
// A used skill takes the longest path: HoiSkill checks Mana, sets the remaining time, spends the
// cost through FillAmountMana, which starts the refill, and then runs a fill tween and
// skillCountdown side by side on the same button. Experience and hero level are read from the
// preference store rather than kept here. The diamond slots are reset from the content tables for
// the current level.
void GameManager::spawnNumber(const TemplateRef& t, Vec2 pos, int count) {
    GameObject* o = instantiate(t, {pos, 0}, nullptr);
    if (!o) return;
    // Appended, not prepended: GCC 12 at -O3 takes "-" + std::string for an overlapping copy.
    std::string text = "-";
    text += std::to_string(count);
    ui::setText(ObjectRef(o->child(0)), text);
    o->setParent(&gameObject(), true);
    world().destroy(o, 1);
}

// A hero's loss shows in the enemy-hit style and the other way round, as the
// templates were drawn.
void GameManager::TruHpMain(Vec2 pos, int count) {
    spawnNumber(fxHpEnemy, pos, count);
}
void GameManager::TruHpEnemy(Vec2 pos, int count) {
    spawnNumber(fxHpMain, pos, count);
}
void GameManager::TruHpCrit(Vec2 pos, int count) {
    spawnNumber(fxHpCritical, pos, count);
}

// Takes the current health, not a change. A maximum of 0 empties the bar instead of dividing by
// zero, and the casts keep the fraction: 45 of 60 gives 0.75, where integer division would give 0.
// Only the text is held at 0 for a negative hp.
void GameManager::FillAmoutHP(int hp) {
    ui::setFill(imgHp, Health != 0 ? static_cast<float>(hp) / static_cast<float>(Health) : 0.f);
    ui::setText(TextHP, std::to_string(hp < 0 ? 0 : hp) + "/" + std::to_string(Health));
}

// Takes the amount to spend, unlike FillAmoutHP, and relies on the caller to know there is enough,
// as HoiSkill does. Spending 30 of 100 leaves 70 and a fill of 0.7.
void GameManager::FillAmountMana(int mana) {
    Mana -= mana;
    ui::setFill(imgMp, manaGoc != 0 ? static_cast<float>(Mana) / static_cast<float>(manaGoc) : 0.f);
    ui::setText(TextMP, std::to_string(Mana < 0 ? 0 : Mana) + "/" + std::to_string(manaGoc));
    startRoutine(regenerateMana());
}

// The point is added before the wait, so the first comes back at once: by itself, a routine
// started at 80 of 100 shows 81 immediately and reaches 100 after 19 waits.
Routine GameManager::regenerateMana() {
    for (;;) {
        if (Mana < manaGoc) Mana += 1;
        ui::setFill(imgMp, manaGoc != 0 ? static_cast<float>(Mana) / static_cast<float>(manaGoc) : 0.f);
        co_await wait(1);
        if (Mana >= manaGoc) co_return;
    }
}

void GameManager::HoiSkill(int n) {
    ++hoiSkillCalls;
    if (n < 1 || n > 3) return;
    // Indexed directly by n, so entry 0 is padding that the range check above keeps out of use.
    static const int cost[4] = {0, 20, 30, 40};
    const int cooldown = n == 1 ? timeSkill1 : n == 2 ? timeSkill2 : timeSkill3;
    // A reference, so the assignment below reaches the very field that skillCountdown counts down.
    float& remaining = n == 1 ? time1 : n == 2 ? time2 : time3;
    if (Mana < cost[n]) {
        // The skill itself still plays; only the notice says why nothing was spent.
        if (DataGame::ins) DataGame::ins->HienThongBao("Not enough mana", "Không đủ mana");
        return;
    }
    GameObject* button =
        static_cast<std::size_t>(n) < Skill.size() ? Skill[static_cast<std::size_t>(n)].get() : nullptr;
    // Must be set before skillCountdown starts, since that routine takes its starting value from
    // this field.
    remaining = static_cast<float>(cooldown);
    GameObject* countdown = button ? button->child(n == 1 ? 2 : 3) : nullptr;
    if (countdown) countdown->setActive(true);
    FillAmountMana(cost[n]);
    ui::setInteractable(ObjectRef(button), false);
    ObjectRef overlay(button ? button->child(1) : nullptr);
    // The end of this tween, not of the countdown, makes the button usable again. The callback
    // outlives this call, so it captures n by value and looks up the field and the button afresh.
    ui::tweenFill(overlay, 1, 0, static_cast<float>(cooldown), [this, n] {
        (n == 1 ? time1 : n == 2 ? time2 : time3) = 0;
        if (static_cast<std::size_t>(n) < Skill.size())
            ui::setInteractable(Skill[static_cast<std::size_t>(n)], true);
    });
    startRoutine(skillCountdown(n));
}

Routine GameManager::skillCountdown(int n) {
    float& remaining = n == 1 ? time1 : n == 2 ? time2 : time3;
    GameObject* button =
        static_cast<std::size_t>(n) < Skill.size() ? Skill[static_cast<std::size_t>(n)].get() : nullptr;
    ObjectRef text(button ? button->child(n == 1 ? 2 : 3) : nullptr);
    // Repeated float subtraction of 0.1 drifts, so the value is rounded to whole tenths before it
    // is printed.
    auto show = [&] {
        // One decimal in its shortest form: 5 prints as "5", 4.9 as "4.9".
        const double tenths = roundHalfEven(10.0 * static_cast<double>(remaining));
        std::ostringstream s;
        s << tenths / 10.0;
        ui::setText(text, s.str());
    };
    for (;;) {
        // Skill 1 subtracts before showing and the others after: with a cooldown of 5, skill 1
        // starts at 4.9 while skills 2 and 3 start at 5.
        if (n == 1) {
            remaining -= 0.1f;
            show();
        } else {
            show();
            remaining -= 0.1f;
        }
        co_await wait(0.1f);
        // Tested after the wait, so the last value stays up for its full step. The tween's
        // callback also zeroes this field, which ends the loop here too.
        if (remaining <= 0) break;
    }
    if (GameObject* t = text.get()) t->setActive(false);
}

void GameManager::FillExpEnemy() {
    // Kills grant experience with the loot rules; the bar already follows the saved values.
    fillExpBar();
}

void GameManager::FillExpBoss() {
    FillExpEnemy();
}

void GameManager::fillExpBar() {
    const PrefStore& prefs = PrefStore::current();
    // The needed experience is never below 1.
    ui::setFill(imgExp, static_cast<float>(profile::exp(prefs, idNV)) /
                            static_cast<float>(profile::expMax(prefs, idNV)));
}

void GameManager::LevelUp() {
    checkUpLevel = true;
    PrefStore& prefs = PrefStore::current();
    profile::raiseHeroLevel(prefs, idNV);
    // Read back after the raise, so the label shows the level the store now holds.
    ui::setText(txtLevelHero, std::to_string(profile::heroLevel(prefs, idNV)));
}

void GameManager::Drop(Vec2 pos) {
    if (!itemDrop) return;
    if (GameObject* loot = instantiate(itemDrop, {pos, 0}, nullptr)) world().destroy(loot, 5);
}

void GameManager::CapNhatDiamond() {
    const auto& content = gameContent();
    const auto& levels = content.dataLevel.data;
    const int L = level();
    if (L < 0 || L >= static_cast<int>(levels.size())) return;
    const auto& drops = levels[static_cast<std::size_t>(L)].idDiamondDrop;
    GameObject* panel = parentItem.get();
    for (int k = 0; k < 4 && k < static_cast<int>(drops.size()); ++k) {
        const int d = drops[static_cast<std::size_t>(k)];
        // The id and the zero count are written before the checks below, so a slot is reset even
        // when it has no panel or its id has no icon.
        mangIdDiamond[static_cast<std::size_t>(k)] = d;
        mangSlDiamond[static_cast<std::size_t>(k)] = 0;
        if (!panel || d < 0 || d >= static_cast<int>(content.dataDiamond.slDiamond.size())) continue;
        if (GameObject* slot = panel->child(static_cast<std::size_t>(k))) {
            ObjectRef image(slot->child(0));
            ui::setSprite(image, SpriteRef{content.dataDiamond.slDiamond[static_cast<std::size_t>(d)].icon});
            ui::setNativeSize(image);
        }
    }
}

} // namespace gb
