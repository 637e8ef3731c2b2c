/*
 * Runs a level through waves 0 to 2. OpenWave() loads the wave's numbers and monster kinds and
 * lights its portals; sinhQuai() then spawns one monster per call and schedules itself until the
 * supply is spent. MonsterDie() counts the living down and at zero starts CheckNewWave(), which
 * waits for the hero to pass the next portal or, after wave 2, brings on the boss or the win.
 * These steps share the counters in WaveFields, and the timed ones run on the owner component.
 */
#include "battle/waves/WaveFlow.h"

#include "battle/BattleIdentity.h"
#include "battle/BattleUi.h"
#include "battle/context/BattleContext.h"
#include "battle/dialogs/BattleDialogs.h"
#include "battle/hud/Hud.h"
#include "data/profile/Profile.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Random.h"
#include "platform/core/SceneLoader.h"
#include "platform/prefs/PrefStore.h"

#include <algorithm>

namespace gb {
namespace {
// The swirl of a portal is the portal's child that carries the tint.
constexpr Color32 kSpartanPortalTint{246, 9, 0, 192};
} // namespace

void WaveFields::visitWaveState(Fields& f) {
    f("manChoi", manChoi)("monsterMax", monsterMax)("monsterMaxWave", monsterMaxWave)(
        "monsterCurrent", monsterCurrent)("SlLoaiMonster", SlLoaiMonster)("obMonster", obMonster);
    f.shown("killsCounted", killsCounted);
}

void WaveFields::visitWaveScene(Fields& f) {
    f.records("waves", waves, [](Fields& g, Wave& w) { g("transPort", w.transPort); });
    f("parentMonster", parentMonster)("posSummonBoss", posSummonBoss)("imgContinue", imgContinue);
}

// Gives null for a wave or index out of range as well as for an empty reference, so callers need
// only one check.
GameObject* WaveFlow::portal(int wave, int index) const {
    if (wave < 0 || wave >= static_cast<int>(s_.waves.size())) return nullptr;
    const auto& ports = s_.waves[static_cast<std::size_t>(wave)].transPort;
    if (index < 0 || index >= static_cast<int>(ports.size())) return nullptr;
    return ports[static_cast<std::size_t>(index)].get();
}

void WaveFlow::OpenWave(int wave) {
    // The kinds are appended below, so without this the previous wave's monsters would stay in the
    // draw.
    s_.obMonster.clear();
    logLine("Bat dau wave " + std::to_string(wave));
    if (const content::Level* lv = BattleIdentity::levelRecord()) {
        // The wave's data is chosen by manChoi but its portals by the wave argument, so the two
        // must agree. CheckNewWave() keeps to this by raising manChoi before it calls OpenWave().
        if (s_.manChoi >= 0 && s_.manChoi < static_cast<int>(lv->waves.size())) {
            const auto& w = lv->waves[static_cast<std::size_t>(s_.manChoi)];
            s_.monsterMaxWave = w.totalAmountMonster;
            s_.monsterMax = w.MonsterMaxaTime;
            s_.SlLoaiMonster = static_cast<int>(w.monster.size());
            for (const auto& m : w.monster)
                s_.obMonster.push_back(TemplateRef{m});
            reserveMonsters(w.MonsterMaxaTime, w.totalAmountMonster);
        }
    }
    for (int i = 0; i < 2; ++i) {
        GameObject* p = portal(wave, i);
        if (!p) continue;
        p->setActive(true);
        if (battle_.idNV == 0) ui::setColor(ObjectRef(p->findDescendant("Swirl")), kSpartanPortalTint);
    }
    owner_.invoke("sinhQuai", 3);
}

void WaveFlow::reserveMonsters(int atOnce, int total) {
    // The kinds come at random: each gets its share of those alive at once, and one more.
    if (s_.obMonster.empty()) return;
    const int kinds = static_cast<int>(s_.obMonster.size());
    // The share is rounded up, then one is added, with the wave's total as the limit. For 5 at
    // once and 2 kinds that is (5 + 1) / 2 + 1 = 4 of each, or 3 if the whole wave has only 3.
    const int each = std::min(total, (std::max(atOnce, 1) + kinds - 1) / kinds + 1);
    for (const TemplateRef& kind : s_.obMonster)
        pool::reserve(kind, each, pool::Reuse::Renewed);
    if (BattleContext* battle = BattleContext::current()) battle->expectMonsters(atOnce);
}

void WaveFlow::sinhQuai() {
    // MonsterDie() can spawn the last monster while a timed call is still pending; that call must
    // then end here without counting another.
    if (s_.monsterMaxWave <= 0) return;
    s_.monsterCurrent += 1;
    s_.monsterMaxWave -= 1;
    GameObject* p = portal(s_.manChoi, random::range(0, 1));
    Vec3 at = p ? p->position() : Vec3{};
    at.z = 0;
    if (s_.SlLoaiMonster > 0 && !s_.obMonster.empty()) {
        const int kind = random::range(0, s_.SlLoaiMonster - 1);
        if (kind < static_cast<int>(s_.obMonster.size())) {
            pool::take(s_.obMonster[static_cast<std::size_t>(kind)], at, s_.parentMonster.get(),
                       pool::Reuse::Renewed);
        }
    }
    if (s_.monsterMaxWave >= 1) owner_.invoke("sinhQuai", 1);
}

void WaveFlow::MonsterDie() {
    s_.monsterCurrent -= 1;
    ++s_.killsCounted;
    // A death makes room at once, without waiting for the next timed spawn.
    if (s_.monsterMaxWave >= 1 && s_.monsterCurrent < s_.monsterMax) sinhQuai();
    // Tested after the possible spawn above, which raises the count again. With 1 alive and 2
    // still to come, the death gives 0, the spawn makes it 1, and the wave goes on.
    if (s_.monsterCurrent == 0) {
        logLine("hoan thanh wave " + std::to_string(s_.manChoi));
        if ((s_.manChoi == 0 || s_.manChoi == 1) && s_.imgContinue) s_.imgContinue->setActive(true);
        if (GameObject* p = portal(s_.manChoi, 1)) p->setActive(false);
        owner_.startRoutine(CheckNewWave());
    }
}

Routine WaveFlow::CheckNewWave() {
    co_await wait(0.2f);
    if (s_.manChoi == 0 || s_.manChoi == 1) {
        GameObject* gate = portal(s_.manChoi + 1, 0);
        GameObject* hero = battle_.Player.get();
        // The hero has passed the gate once its x is greater than the gate's. A missing gate or
        // hero counts as not passed.
        if (gate && hero && hero->position().x > gate->position().x) {
            s_.manChoi += 1;
            OpenWave(s_.manChoi);
            if (s_.imgContinue) s_.imgContinue->setActive(false);
        } else {
            // A new routine takes over from this one, so the hero's position is tested about every
            // 0.2 s until the gate is passed.
            owner_.startRoutine(CheckNewWave());
        }
        co_return;
    }
    if (s_.manChoi != 2) co_return;
    const content::Level* lv = BattleIdentity::levelRecord();
    if (lv && lv->checkBoss) {
        co_await wait(3);
        // Without a summon point the boss appears at the origin.
        const Vec3 at = s_.posSummonBoss ? s_.posSummonBoss->position() : Vec3{};
        instantiate(TemplateRef{lv->Boss}, at, nullptr);
        hud_.showBossBar();
    } else {
        logLine("hien dialog win");
        owner_.startRoutine(DelayShowWin());
    }
}

Routine WaveFlow::DelayShowWin() {
    // The win is recorded before the wait, so it does not depend on the battle lasting until the
    // dialog opens.
    profile::winLevel(PrefStore::current(), battle_.idNV, BattleIdentity::level());
    co_await wait(3);
    dialogs_.ShowDialogWin();
}

} // namespace gb
