#pragma once
// The offer to go on when the hero falls: the fight stops (time scale 0)
// under a dialog that offers a rewarded video or giving up. A watched video
// revives the hero where it lies with full health and mana; giving up shows
// the loss dialog over the stopped battle. It is offered at every fall, as
// long as the level has not been won. While the battle lives it is the
// rewarded-video holder's revival target; a video that ends after the battle
// has gone pays nothing.

#include "services/ads/MobileRewardAd.h"

namespace gb {

class BattleDialogs;
class Hud;
struct BattleIdentity;
struct CombatNumbers;
struct DialogFields;

class RevivalOffer : public VideoRewardTarget {
public:
    RevivalOffer(DialogFields& widgets, CombatNumbers& numbers, const BattleIdentity& battle, Hud& hud,
                 BattleDialogs& end)
        : w_(widgets), n_(numbers), battle_(battle), hud_(hud), end_(end) {}
    ~RevivalOffer() { leave(); }
    RevivalOffer(const RevivalOffer&) = delete;
    RevivalOffer& operator=(const RevivalOffer&) = delete;

    // The battle has begun, or has gone: it is the revival target, or no longer.
    void enter() { MobileRewardAd::setRevivalTarget(this); }
    void leave() { MobileRewardAd::clearRevivalTarget(this); }

    // The hero's fall has played out.
    void ShowVideoRivival();
    // Watch: the video if one is ready, else a notice; the offer stays open.
    void ButtonWatch();
    // Give up.
    void CLoseVideoRivival();
    // The video was watched to its end.
    void Revival();
    void onVideoReward() override { Revival(); }

private:
    DialogFields& w_;
    CombatNumbers& n_;
    const BattleIdentity& battle_;
    Hud& hud_;
    BattleDialogs& end_;
};

} // namespace gb
