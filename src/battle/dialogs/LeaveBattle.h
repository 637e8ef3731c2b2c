#pragma once
// Leaving the battle from the pause or end dialogs: home, the same level
// again, or the next level. Each shows the loading screen, lets time run and
// loads the scene in the background; the battle goes with its scene. Only
// the first request counts.

namespace gb {

struct BattleIdentity;
struct DialogFields;

class LeaveBattle {
public:
    LeaveBattle(DialogFields& widgets, const BattleIdentity& battle) : w_(widgets), battle_(battle) {}

    void BackToHome();
    void Replay();
    // The next level (opening it if this win had not), or home after the last.
    void Next();

private:
    void load(int scene);

    DialogFields& w_;
    const BattleIdentity& battle_;
};

} // namespace gb
