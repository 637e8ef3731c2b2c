/*
 * Ties the battle's parts to the life of the scene object. The constructor binds message names to
 * operations, awake sets the battle up, and start readies the display and the pools before it
 * opens the first wave. From then on the parts do the work, and the controller itself only runs
 * the ambient effect and passes calls on. onDestroy withdraws it from the places that still point
 * to it.
 */
#include "battle/GameManager.h"

#include "battle/BattleUi.h"
#include "battle/BoxDamage.h"
#include "battle/dialogs/TimeSlowMotion.h"
#include "data/profile/Profile.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Random.h"
#include "platform/prefs/PrefStore.h"

#include <algorithm>

namespace gb {

namespace {
constexpr int kHealEffectsReady = 8; // a healer's wave heals several at once
} // namespace

GameManager* GameManager::instance = nullptr;

// Handlers are bound here, before awake or start runs, so that a named call finds its operation
// from the beginning.
GameManager::GameManager() {
    // Named calls: delayed spawns and interface actions.
    onMessage("sinhQuai", [this] { sinhQuai(); });
    answerDialogMessages();
}

void GameManager::answerDialogMessages() {
    // The dialogs' buttons and sliders name these in their action lists.
    const std::pair<const char*, void (GameManager::*)()> actions[] = {
        {"PauseGame", &GameManager::PauseGame},
        {"Resume", &GameManager::Resume},
        {"TurnOnSetting", &GameManager::TurnOnSetting},
        {"TurnOffSetting", &GameManager::TurnOffSetting},
        {"changeValueMusic", &GameManager::changeValueMusic},
        {"changeValueSound", &GameManager::changeValueSound},
        {"BackToHome", &GameManager::BackToHome},
        {"Replay", &GameManager::Replay},
        {"Next", &GameManager::Next},
        {"ButtonWatch", &GameManager::ButtonWatch},
        {"CLoseVideoRivival", &GameManager::CLoseVideoRivival},
        {"ClickCloseDialogLevel", &GameManager::ClickCloseDialogLevel},
    };
    // The member pointer is copied into the handler because the table is a local array and is gone
    // when this function returns; capturing the entry by reference would dangle.
    for (const auto& action : actions)
        onMessage(action.first, [this, op = action.second] { (this->*op)(); });
    // The app tells every object when the window loses the focus.
    onMessage("OnApplicationFocusLost", [this] { pause_.focusLost(); });
}

// Gives each field the name it is set and dumped by, so renaming a string here breaks the scenes
// that use it. The visit calls add the fields inherited from the parts' own structs.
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
    visitWaveState(f);
    visitSkills(f);
    visitRewardState(f);
    f("Hero", Hero)("posSummonHero", posSummonHero);
    // Two levels of records: the outer list is indexed by hero, its "sl" by map id.
    f.records("mapbg12", mapbg12, [](Fields& g, NhanVat& n) {
        g.records("sl", n.sl, [](Fields& h, LopBgMap& m) { h("bg1", m.bg1)("bg2", m.bg2); });
    });
    f("bg1", bg1)("bg2", bg2)("hieuUng", hieuUng);
    visitHud(f);
    f.record("shake", shake, ShakePreset::visit);
    f("recoveryEnemy", recoveryEnemy);
    visitFeedback(f);
    visitWaveScene(f);
    visitRewardScene(f);
    visitDialogs(f);
}

void GameManager::awake() {
    setUp();
}

// The instance is cleared only if it still points here, so destroying an older controller does not
// unhook a newer one. The context and the level-up listener are also given `this`, so they let go
// of this controller and no other.
void GameManager::onDestroy() {
    if (instance == this) instance = nullptr;
    BattleContext::leave(this);
    DataGame::clearLevelUpListener(this);
    revival_.leave();
}

// Readies the pools for a crowd larger than the usual battle's.
void GameManager::expectMonsters(int atOnce) {
    feedback_.prepare(atOnce);
    // Loot lies about for seconds: one for every monster; a healer may heal every one.
    pool::reserve(itemDrop, atOnce);
    // A crowd of 5 still gets the usual 8 effects, while one of 40 gets 40.
    pool::reserve(recoveryEnemy, std::max(kHealEffectsReady, atOnce));
}

// The tallies of the last battle are cleared before any kill can count.
void GameManager::start() {
    PrefStore& prefs = PrefStore::current();
    profile::resetBattleTallies(prefs);
    hud_.showPortrait(idNV);
    hud_.showHeroLevel(profile::heroLevel(prefs, idNV));
    pause_.showVolumes();
    camera::enterTransition();
    // Effects are pooled before the wave opens, so its first hits and heals find them ready.
    feedback_.prepare();
    pool::reserve(recoveryEnemy, kHealEffectsReady);
    // The wave to begin with comes from the manChoi field, not from a fixed number.
    OpenWave(manChoi);
    camera::zoom(2.7f, 2.f);
    startRoutine(ambientLoop());
}

// Runs without an end of its own: the effect shows for a wait of 2, then rests for a random one.
// The reference is resolved again after each wait, since the object may have gone in the meantime.
Routine GameManager::ambientLoop() {
    for (;;) {
        if (GameObject* fx = hieuUng.get()) fx->setActive(true);
        co_await wait(2);
        if (GameObject* fx = hieuUng.get()) fx->setActive(false);
        co_await wait(static_cast<float>(random::range(5, 9)));
    }
}

// Plays the preset held in the scene's shake field, so its strength is tuned there and not in
// code.
void GameManager::strongHitShake() {
    camera::shake(shake);
}

// A new component of this group has to be added here for the registry to know it.
void registerBattleComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<GameManager>();
    r.add<BoxDamage>();
    r.add<BoxDamagePlayer>();
    r.add<TimeSlowMotion>();
}

} // namespace gb
