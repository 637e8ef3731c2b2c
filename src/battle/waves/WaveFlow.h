#pragma once
// The wave flow of a level: open a wave at its two portals, spawn its
// monsters one a second (and one more at once for a kill while few are
// left), count them out as they die, wait for the hero to walk past the
// next wave's gate, and after the third wave bring in the boss or win.

#include "platform/core/AssetRefs.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Routine.h"

#include <vector>

namespace gb {

class BattleDialogs;
class Component;
class Fields;
class Hud;
struct BattleIdentity;

struct WaveFields {
    int manChoi = 0;        // the current wave, 0 to 2
    int monsterMax = 0;     // at most this many alive before a kill brings the next at once
    int monsterMaxWave = 0; // monsters of the wave still to spawn
    int monsterCurrent = 0; // spawned and not yet counted out
    int SlLoaiMonster = 0;  // kinds of the current wave
    std::vector<TemplateRef> obMonster;
    int killsCounted = 0; // deaths counted, for tests and the built-in player

    struct Wave {
        std::vector<ObjectRef> transPort; // the wave's two portals
    };
    std::vector<Wave> waves;
    ObjectRef parentMonster; // parent of every spawned monster
    ObjectRef posSummonBoss;
    ObjectRef imgContinue; // the hint to walk on, between waves

    void visitWaveState(Fields& f);
    void visitWaveScene(Fields& f);
};

class WaveFlow {
public:
    // `owner` runs the flow's delayed calls and routines and answers the
    // message "sinhQuai" by calling sinhQuai().
    WaveFlow(Component& owner, WaveFields& state, const BattleIdentity& battle, Hud& hud,
             BattleDialogs& dialogs)
        : owner_(owner), s_(state), battle_(battle), hud_(hud), dialogs_(dialogs) {}

    void OpenWave(int wave);
    void sinhQuai();
    void MonsterDie();
    Routine CheckNewWave();
    Routine DelayShowWin();

private:
    GameObject* portal(int wave, int index) const;
    // Monsters of the wave's kinds built ahead, hidden, for its spawns to take.
    void reserveMonsters(int atOnce, int total);

    Component& owner_;
    WaveFields& s_;
    const BattleIdentity& battle_;
    Hud& hud_;
    BattleDialogs& dialogs_;
};

} // namespace gb
