// The wave flow: open a wave, spawn its monsters at its two portals, count
// kills, wait for the hero to walk past the next gate, and win the level.

#include "battle/GameManager.h"
#include "data/GameContent.h"
#include "data/profile/Profile.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

namespace gb {
namespace {

// The swirl of a portal is the portal's child that carries the tint.
constexpr Color32 kSpartanPortalTint{246, 9, 0, 192};

// Drives the level through waves 0, 1 and 2 with three counters: manChoi is the wave in play,
// monsterMaxWave the monsters it has yet to spawn and monsterCurrent those on the field. OpenWave
// loads the quota and schedules sinhQuai, which reschedules itself until the quota is spent.
// MonsterDie tops the field up and, once it is empty, hands over to CheckNewWave. That routine
// opens the next wave or, after wave 2, brings on the boss or the win.
GameObject* portal(const std::vector<GameManager::Wave>& waves, int wave, int index) {
    if (wave < 0 || wave >= static_cast<int>(waves.size())) return nullptr;
    const auto& ports = waves[static_cast<std::size_t>(wave)].transPort;
    if (index < 0 || index >= static_cast<int>(ports.size())) return nullptr;
    return ports[static_cast<std::size_t>(index)].get();
}

} // namespace

void GameManager::OpenWave(int wave) {
    // The templates are appended below, so without this the previous wave's monsters would stay in
    // the draw.
    obMonster.clear();
    logLine("Bat dau wave " + std::to_string(wave));
    const auto& levels = gameContent().dataLevel.data;
    const int L = level();
    if (L >= 0 && L < static_cast<int>(levels.size())) {
        const auto& waveData = levels[static_cast<std::size_t>(L)].waves;
        // The monster data follows manChoi while the portals follow the argument. The two must
        // agree, which is why CheckNewWave raises manChoi before passing it on.
        if (manChoi >= 0 && manChoi < static_cast<int>(waveData.size())) {
            const auto& w = waveData[static_cast<std::size_t>(manChoi)];
            monsterMaxWave = w.totalAmountMonster;
            monsterMax = w.MonsterMaxaTime;
            SlLoaiMonster = static_cast<int>(w.monster.size());
            for (const auto& m : w.monster)
                obMonster.push_back(TemplateRef{m});
        }
    }
    for (int i = 0; i < 2; ++i) {
        GameObject* p = portal(waves, wave, i);
        if (!p) continue;
        p->setActive(true);
        if (idNV == 0) ui::setColor(ObjectRef(p->findDescendant("Swirl")), kSpartanPortalTint);
    }
    invoke("sinhQuai", 3);
}

void GameManager::sinhQuai() {
    // A kill can call this directly while a scheduled call is still pending, so a call may arrive
    // after the quota is spent and must change nothing.
    if (monsterMaxWave <= 0) return;
    monsterCurrent += 1;
    monsterMaxWave -= 1;
    GameObject* p = portal(waves, manChoi, random::range(0, 1));
    Vec3 at = p ? p->position() : Vec3{};
    at.z = 0;
    if (SlLoaiMonster > 0 && !obMonster.empty()) {
        const int kind = random::range(0, SlLoaiMonster - 1);
        if (kind < static_cast<int>(obMonster.size()))
            instantiate(obMonster[static_cast<std::size_t>(kind)], at, parentMonster.get());
    }
    // With a quota of 3, the first spawn leaves 2 and schedules another; the third leaves 0 and
    // the chain stops.
    if (monsterMaxWave >= 1) invoke("sinhQuai", 1);
}

void GameManager::MonsterDie() {
    monsterCurrent -= 1;
    ++killsCounted;
    // The refill comes before the test for an empty field. If the only monster dies with 3 still
    // to come and room for one, the count goes from 1 to 0 and back to 1, so the wave is not taken
    // as finished.
    if (monsterMaxWave >= 1 && monsterCurrent < monsterMax) sinhQuai();
    if (monsterCurrent == 0) {
        logLine("hoan thanh wave " + std::to_string(manChoi));
        if ((manChoi == 0 || manChoi == 1) && imgContinue) imgContinue->setActive(true);
        if (GameObject* p = portal(waves, manChoi, 1)) p->setActive(false);
        startRoutine(CheckNewWave());
    }
}

Routine GameManager::CheckNewWave() {
    co_await wait(0.2f);
    if (manChoi == 0 || manChoi == 1) {
        GameObject* gate = portal(waves, manChoi + 1, 0);
        GameObject* hero = Player.get();
        // The gate is portal 0 of the next wave, and the hero must stand strictly to its right.
        // Until then, or while either object is missing, the check starts itself again, 0.2 s
        // apart.
        if (gate && hero && hero->position().x > gate->position().x) {
            manChoi += 1;
            OpenWave(manChoi);
            if (imgContinue) imgContinue->setActive(false);
        } else {
            startRoutine(CheckNewWave());
        }
        co_return;
    }
    if (manChoi != 2) co_return;
    const auto& levels = gameContent().dataLevel.data;
    const int L = level();
    // The range check on L is part of the flag, so the boss branch can index levels without
    // testing again.
    const bool boss =
        L >= 0 && L < static_cast<int>(levels.size()) && levels[static_cast<std::size_t>(L)].checkBoss;
    if (boss) {
        co_await wait(3);
        const Vec3 at = posSummonBoss ? posSummonBoss->position() : Vec3{};
        instantiate(TemplateRef{levels[static_cast<std::size_t>(L)].Boss}, at, nullptr);
        if (GameObject* bar = imgHPBoss.get())
            if (GameObject* panel = bar->parent()) panel->setActive(true);
    } else {
        logLine("hien dialog win");
        startRoutine(DelayShowWin());
    }
}

Routine GameManager::DelayShowWin() {
    // The win is saved before the wait, so it does not depend on this routine lasting until the
    // dialog.
    profile::winLevel(PrefStore::current(), idNV, level());
    co_await wait(3);
    ShowDialogWin();
}

void GameManager::ShowDialogWin() {
    // The end-of-battle dialogs come later; a plain panel says the level is won.
    if (GameObject* d = dialogWin.get()) d->setActive(true);
}

} // namespace gb
