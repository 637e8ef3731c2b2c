#include "battle/GameManager.h"

#include "battle/BoxDamage.h"
#include "data/DataGame.h"
#include "data/GameContent.h"
#include "data/content/SkillTree.h"
#include "data/profile/Profile.h"
#include "heroes/HeroStats.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "services/SoundAndMusic.h"

namespace gb {

GameManager* GameManager::instance = nullptr;

GameManager::GameManager() {
    // Named calls: delayed spawns and interface actions.
    onMessage("sinhQuai", [this] { sinhQuai(); });
}

void GameManager::fields(Fields& f) {
    f("idNV", idNV)("Player", Player);
    f("Damage", Damage)("Defence", Defence)("Health", Health)("Mana", Mana)("manaGoc", manaGoc);
    f("dameSkill1", dameSkill1)("dameSkill2", dameSkill2)("dameSkill3", dameSkill3);
    f("timeSkill1", timeSkill1)("timeSkill2", timeSkill2)("timeSkill3", timeSkill3);
    f("expEnemy", expEnemy)("expBoss", expBoss);
    f("dameEnemyWalk", dameEnemyWalk)("dameEnemyShoot", dameEnemyShoot)("dameBoss", dameBoss);
    f("XacSuatSkill2", XacSuatSkill2)("XacSuatSkill3", XacSuatSkill3)("XacSuatSkill4", XacSuatSkill4)(
        "XacSuatSkill5", XacSuatSkill5)("XacSuatSkill6", XacSuatSkill6)("XacSuatSkill7", XacSuatSkill7)(
        "XacSuatSkill9", XacSuatSkill9)("XacSuatSkill10", XacSuatSkill10)("XacSuatSkill11", XacSuatSkill11)(
        "XacSuatSkill12", XacSuatSkill12)("XacSuatSkill13", XacSuatSkill13);
    f("manChoi", manChoi)("monsterMax", monsterMax)("monsterMaxWave", monsterMaxWave)(
        "monsterCurrent", monsterCurrent)("SlLoaiMonster", SlLoaiMonster)("obMonster", obMonster);
    f("time1", time1)("time2", time2)("time3", time3)("mangIdDiamond", mangIdDiamond)(
        "mangSlDiamond", mangSlDiamond)("checkUpLevel", checkUpLevel);
    f("Hero", Hero)("posSummonHero", posSummonHero)("Skill", Skill)("jumpChar0", jumpChar0)("jumpChar1",
                                                                                            jumpChar1);
    f.records("mapbg12", mapbg12, [](Fields& g, NhanVat& n) {
        g.records("sl", n.sl, [](Fields& h, LopBgMap& m) { h("bg1", m.bg1)("bg2", m.bg2); });
    });
    f("bg1", bg1)("bg2", bg2)("icon", icon)("iconhero", iconhero)("txtLevelHero", txtLevelHero);
    f("imgHp", imgHp)("imgMp", imgMp)("imgExp", imgExp)("TextHP", TextHP)("TextMP", TextMP)("hieuUng",
                                                                                            hieuUng);
    f.record("shake", shake, ShakePreset::visit);
    f("recoveryEnemy", recoveryEnemy)("fxHpMain", fxHpMain)("fxHpEnemy", fxHpEnemy)("fxHpCritical",
                                                                                    fxHpCritical);
    f.records("waves", waves, [](Fields& g, Wave& w) { g("transPort", w.transPort); });
    f("parentMonster", parentMonster)("posSummonBoss", posSummonBoss)("imgHPBoss", imgHPBoss)(
        "imgContinue", imgContinue)("parentItem", parentItem)("itemDrop", itemDrop)("dialogWin", dialogWin);
    f.shown("hoiSkillCalls", hoiSkillCalls).shown("killsCounted", killsCounted);
}

int GameManager::level() const {
    return profile::level(PrefStore::current());
}

void GameManager::awake() {
    setUp();
}

void GameManager::onDestroy() {
    if (instance == this) instance = nullptr;
    DataGame::clearLevelUpListener(this);
}

void GameManager::setUp() {
    PrefStore& prefs = PrefStore::current();
    const auto& content = gameContent();
    // 1-3: music, hero, registration.
    if (SoundAndMusic::ins) SoundAndMusic::ins->SelectBG(2);
    const int h = profile::selectedHero(prefs);
    idNV = h;
    instance = this;
    DataGame::setLevelUpListener(this);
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

    // 4: the skill odds, before the hero exists (its own set-up reads them).
    CombatNumbers n;
    computeSkillOdds(prefs, content, h, n);
    XacSuatSkill2 = n.XacSuatSkill[2];
    XacSuatSkill3 = n.XacSuatSkill[3];
    XacSuatSkill4 = n.XacSuatSkill[4];
    XacSuatSkill5 = n.XacSuatSkill[5];
    XacSuatSkill6 = n.XacSuatSkill[6];
    XacSuatSkill7 = n.XacSuatSkill[7];
    XacSuatSkill9 = n.XacSuatSkill[9];
    XacSuatSkill10 = n.XacSuatSkill[10];
    XacSuatSkill11 = n.XacSuatSkill[11];
    XacSuatSkill12 = n.XacSuatSkill[12];
    XacSuatSkill13 = n.XacSuatSkill[13];

    // 5: the hero.
    if (h >= 0 && h < static_cast<int>(Hero.size())) {
        const Vec3 at = posSummonHero ? posSummonHero->position() : Vec3{};
        if (GameObject* hero = instantiate(Hero[static_cast<std::size_t>(h)], at, &gameObject()))
            Player = hero;
    }

    // 6: the action buttons send their commands to the hero.
    static const char* commands[5] = {"NormalAttack", "Skill1Attack", "Skill2Attack", "Skill3Attack", "Jump"};
    for (std::size_t i = 0; i < Skill.size() && i < 5; ++i) {
        const std::string command = commands[i];
        ui::onClick(Skill[i], [this, command] {
            if (GameObject* p = Player.get()) p->sendMessage(command);
        });
    }

    // 7: icons of skills 0, 1, 8 and 14.
    const auto& skills = content.dataSkill.SLNhanVat.at(static_cast<std::size_t>(h)).slSKill;
    const int iconSkill[4] = {content::kSkillAttack, content::kSkillButton1, content::kSkillButton2,
                              content::kSkillButton3};
    for (std::size_t i = 0; i < 4 && i < Skill.size(); ++i)
        if (GameObject* b = Skill[i].get())
            ui::setSprite(ObjectRef(b->child(0)),
                          SpriteRef{skills[static_cast<std::size_t>(iconSkill[i])].icon});

    // 8: skill buttons 2 and 3 open with rows 5 and 8.
    auto lockByRow = [&](std::size_t button, int row) {
        if (button >= Skill.size()) return;
        GameObject* b = Skill[button].get();
        if (!b) return;
        if (profile::rowBought(prefs, h, row)) {
            ui::setInteractable(Skill[button], true);
            if (GameObject* lock = b->child(2)) lock->setActive(false);
            if (GameObject* ic = b->child(0)) ic->setActive(true);
        } else {
            ui::setInteractable(Skill[button], false);
        }
    };
    lockByRow(2, content::kRowButton2);
    lockByRow(3, content::kRowButton3);

    // 9-10, 15-20: the combat numbers.
    const int L = level();
    computeCombatNumbers(prefs, content, h, L, n);
    Health = n.Health;
    Defence = n.Defence;
    Mana = n.Mana;
    manaGoc = n.manaGoc;

    // 11: jump icon, the hero's health and defence.
    if (Skill.size() > 4)
        if (GameObject* jump = Skill[4].get())
            ui::setSprite(ObjectRef(jump->child(0)), h == 0 ? jumpChar0 : jumpChar1);
    if (GameObject* p = Player.get())
        if (auto* stats = p->getComponent<HeroStats>()) {
            stats->heroHp() = Health;
            stats->heroDef() = Defence;
        }

    // 12-13: the level's map and backgrounds.
    const auto& levels = content.dataLevel.data;
    if (L >= 0 && L < static_cast<int>(levels.size())) {
        const auto& lv = levels[static_cast<std::size_t>(L)];
        instantiate(TemplateRef{h == 0 ? lv.mapSpartan : lv.mapWarrior}, {0, 0, 0}, nullptr);
        if (h < static_cast<int>(mapbg12.size()) && lv.idMap >= 0 &&
            lv.idMap < static_cast<int>(mapbg12[static_cast<std::size_t>(h)].sl.size())) {
            const auto& pair = mapbg12[static_cast<std::size_t>(h)].sl[static_cast<std::size_t>(lv.idMap)];
            ui::setSprite(bg1, pair.bg1);
            ui::setSprite(bg2, pair.bg2);
            ui::setNativeSize(bg2);
        }
    }

    // 14: the camera follows the hero.
    camera::addTarget(Player);

    Damage = n.Damage;
    dameSkill1 = n.dameSkill1;
    dameSkill2 = n.dameSkill2;
    dameSkill3 = n.dameSkill3;
    timeSkill1 = n.timeSkill1;
    timeSkill2 = n.timeSkill2;
    timeSkill3 = n.timeSkill3;
    expEnemy = n.expEnemy;
    expBoss = n.expBoss;

    // 19: the experience bar.
    fillExpBar();

    dameEnemyWalk = n.dameEnemyWalk;
    dameEnemyShoot = n.dameEnemyShoot;
    dameBoss = n.dameBoss;

    // 21-22: the diamond panel and the texts.
    CapNhatDiamond();
    ui::setText(TextHP, std::to_string(Health) + "/" + std::to_string(Health));
    ui::setText(TextMP, std::to_string(Mana) + "/" + std::to_string(Mana));
}

void GameManager::start() {
    PrefStore& prefs = PrefStore::current();
    profile::resetBattleTallies(prefs);
    if (idNV >= 0 && idNV < static_cast<int>(iconhero.size()))
        ui::setSprite(icon, iconhero[static_cast<std::size_t>(idNV)]);
    ui::setText(txtLevelHero, std::to_string(profile::heroLevel(prefs, idNV)));
    camera::enterTransition();
    OpenWave(manChoi);
    camera::zoom(2.7f, 2.f);
    startRoutine(ambientLoop());
}

Routine GameManager::ambientLoop() {
    for (;;) {
        if (GameObject* fx = hieuUng.get()) fx->setActive(true);
        co_await wait(2);
        if (GameObject* fx = hieuUng.get()) fx->setActive(false);
        co_await wait(static_cast<float>(random::range(5, 9)));
    }
}

void registerBattleComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<GameManager>();
    r.add<BoxDamage>();
    r.add<BoxDamagePlayer>();
}

} // namespace gb
