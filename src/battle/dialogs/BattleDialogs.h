#pragma once
// The battle's outer shell: the end-of-level dialogs (the win with its star
// rating, the loss, the level-up dialog that comes before a win), and the
// scene references of every battle dialog. The pause and settings dialogs
// are PauseMenu's, the revival offer RevivalOffer's, and leaving the battle
// LeaveBattle's; all of them move the one phase in DialogFields.

#include "battle/dialogs/Shell.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/ObjectRef.h"

namespace gb {

class Fields;
struct BattleIdentity;
struct CombatNumbers;
struct RewardFields;

struct DialogFields {
    ObjectRef panelPause, dialogPause;     // dimming panel and the pause dialog
    ObjectRef panelSetting, dialogSetting; // ... and the settings dialog, which slides in from above
    ObjectRef sliderMusic, sliderSound;    // the two volumes, 0 to 1
    ObjectRef Loading;                     // shown while the next scene loads
    ObjectRef dialogWinLose;               // children 0 (the dialog) and 1 (its title) show together
    SpriteRef titleLose;                   // the title's image on a loss
    ObjectRef txtTitle;                    // the title's words, which a loss changes too
    ObjectRef parentStar;                  // three lit stars, hidden until earned
    ObjectRef btnNext;
    ObjectRef txtCoininLevel, txtExpinLevel; // gold and experience of this battle
    ObjectRef dialogXemVideo;                // the revival offer
    BattlePhase phase = BattlePhase::Running;

    void visitDialogs(Fields& f);
};

class BattleDialogs {
public:
    BattleDialogs(DialogFields& widgets, RewardFields& rewards, const CombatNumbers& numbers,
                  const BattleIdentity& battle)
        : w_(widgets), rewards_(rewards), n_(numbers), battle_(battle) {}

    // The level is won: the stars are saved (a rating only rises), a
    // full-screen advert shows, and the level-up dialog or the win dialog
    // opens. The fight goes on behind it.
    void ShowDialogWin();
    // The loss dialog, without Next, over the stopped battle.
    void ShowDialogLose();
    // The level-up dialog closes; the win dialog follows with all three stars.
    void ClickCloseDialogLevel();

    bool levelIsWon() const { return w_.phase == BattlePhase::Won; }

private:
    void showEndDialog();
    void showTallies();
    void lightStars(int count);
    // Next goes on only to a level the tables hold.
    void offerNextLevel();

    DialogFields& w_;
    RewardFields& rewards_;
    const CombatNumbers& n_;
    const BattleIdentity& battle_;
};

} // namespace gb
