#pragma once
// The offer to go on when the hero falls: the fight stops (time scale 0)
// under a dialog that offers a rewarded video or giving up. A watched video
// revives the hero where it lies with full health and mana; giving up shows
// the loss dialog over the stopped battle. It is offered at every fall, as
// long as the level has not been won.

namespace gb {

class BattleDialogs;
class Hud;
struct BattleIdentity;
struct CombatNumbers;
struct DialogFields;

class RevivalOffer {
public:
    RevivalOffer(DialogFields& widgets, CombatNumbers& numbers, const BattleIdentity& battle, Hud& hud,
                 BattleDialogs& end)
        : w_(widgets), n_(numbers), battle_(battle), hud_(hud), end_(end) {}

    // The hero's fall has played out.
    void ShowVideoRivival();
    // Watch: the video if one is ready, else a notice; the offer stays open.
    void ButtonWatch();
    // Give up.
    void CLoseVideoRivival();
    // The video was watched to its end.
    void Revival();

private:
    DialogFields& w_;
    CombatNumbers& n_;
    const BattleIdentity& battle_;
    Hud& hud_;
    BattleDialogs& end_;
};

} // namespace gb
