// The battle's set-up, at creation, in the order the battle's rules give:
// registration and skill odds before the hero exists (its own creation reads
// them), then the hero, the buttons, the combat numbers, the map and the
// interface.

#include "battle/BattleUi.h"
#include "battle/CombatSetUp.h"
#include "battle/GameManager.h"
#include "battle/context/HeroStats.h"
#include "data/GameContent.h"
#include "data/content/SkillTree.h"
#include "data/profile/Profile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/prefs/PrefStore.h"
#include "services/SoundAndMusic.h"

#include <array>

namespace gb {

void GameManager::setUp() {
    PrefStore& prefs = PrefStore::current();
    const auto& content = gameContent();
    // 1-3: music, hero, registration.
    if (SoundAndMusic::ins) SoundAndMusic::ins->SelectBG(2);
    const int h = profile::selectedHero(prefs);
    idNV = h;
    instance = this;
    BattleContext::enter(this);
    DataGame::setLevelUpListener(this);
    revival_.enter();
    // A hero the tables do not know (broken content, or a store edited by
    // hand) leaves the battle empty rather than reading past the tables.
    if (h < 0 || h >= static_cast<int>(content.dataSkill.SLNhanVat.size()) ||
        h >= static_cast<int>(content.dataWeapon.slNhanVat.size()) ||
        content.dataSkill.SLNhanVat[static_cast<std::size_t>(h)].slSKill.size() < 15) {
        logError("GameManager: no hero " + std::to_string(h) + " in the content tables");
        return;
    }
    {
        const auto& weapons = content.dataWeapon.slNhanVat[static_cast<std::size_t>(h)].slVuKhi;
        const int w = profile::equippedWeapon(prefs, h);
        if (w < 0 || w >= static_cast<int>(weapons.size())) {
            logError("GameManager: hero " + std::to_string(h) + " has no weapon " + std::to_string(w));
            return;
        }
    }

    // 4: the skill odds, before the hero exists.
    computeSkillOdds(prefs, content, h, *this);
    // 5-6: the hero, and the action buttons that command it.
    spawnHero(h);
    wireActionButtons();

    // 7: icons of skills 0, 1, 8 and 14.
    const auto& skills = content.dataSkill.SLNhanVat[static_cast<std::size_t>(h)].slSKill;
    const std::array<int, 4> iconSkill = {content::kSkillAttack, content::kSkillButton1,
                                          content::kSkillButton2, content::kSkillButton3};
    for (int i = 0; i < 4; ++i) {
        hud_.setButtonIcon(
            i, SpriteRef{skills[static_cast<std::size_t>(iconSkill[static_cast<std::size_t>(i)])].icon});
    }
    // 8: skill buttons 2 and 3 open with rows 5 and 8.
    hud_.setSkillOpen(2, profile::rowBought(prefs, h, content::kRowButton2));
    hud_.setSkillOpen(3, profile::rowBought(prefs, h, content::kRowButton3));

    // 9-10, 15-20: the combat numbers, fixed for the whole battle.
    computeCombatNumbers(prefs, content, h, level(), *this);

    // 11: jump icon, the hero's health and defence.
    hud_.setJumpIcon(h);
    if (GameObject* p = Player.get()) {
        if (auto* stats = p->getComponent<HeroStats>()) {
            stats->heroHp() = Health;
            stats->heroDef() = Defence;
        }
    }

    // 12-14: the level's map and backgrounds; the camera follows the hero.
    showLevelMap(h);
    camera::addTarget(Player);

    // 19, 21-22: the experience bar, the diamond panel and the texts.
    rewards_.fillExpBar();
    CapNhatDiamond();
    hud_.showStartTexts(Health, Mana);
}

void GameManager::spawnHero(int h) {
    if (h < 0 || h >= static_cast<int>(Hero.size())) return;
    const Vec3 at = posSummonHero ? posSummonHero->position() : Vec3{};
    if (GameObject* hero = instantiate(Hero[static_cast<std::size_t>(h)], at, &gameObject())) Player = hero;
}

void GameManager::wireActionButtons() {
    static const std::array<const char*, 5> commands = {"NormalAttack", "Skill1Attack", "Skill2Attack",
                                                        "Skill3Attack", "Jump"};
    for (std::size_t i = 0; i < Skill.size() && i < commands.size(); ++i) {
        const std::string command = commands[i];
        ui::onClick(Skill[i], [this, command] {
            if (GameObject* p = Player.get()) p->sendMessage(command);
        });
    }
}

void GameManager::showLevelMap(int h) {
    const content::Level* lv = levelRecord();
    if (!lv) return;
    instantiate(TemplateRef{h == 0 ? lv->mapSpartan : lv->mapWarrior}, {0, 0, 0}, nullptr);
    if (h < static_cast<int>(mapbg12.size()) && lv->idMap >= 0 &&
        lv->idMap < static_cast<int>(mapbg12[static_cast<std::size_t>(h)].sl.size())) {
        const auto& pair = mapbg12[static_cast<std::size_t>(h)].sl[static_cast<std::size_t>(lv->idMap)];
        ui::setSprite(bg1, pair.bg1);
        ui::setSprite(bg2, pair.bg2);
        ui::setNativeSize(bg2);
    }
}

} // namespace gb
