#pragma once
// The battle's outer shell: the end-of-level dialogs and the offer to revive
// the fallen hero. For now a plain panel says the level is won and a dead
// hero stays down; the pause and settings dialogs, the win and loss dialogs
// with their stars and the revival by rewarded video come here.

#include "platform/core/ObjectRef.h"

namespace gb {

class Fields;

struct DialogFields {
    ObjectRef dialogWin; // the plain win panel, until the end-of-battle dialogs exist

    void visitDialogs(Fields& f);
};

class BattleDialogs {
public:
    explicit BattleDialogs(DialogFields& widgets) : w_(widgets) {}

    // The level is won.
    void ShowDialogWin();
    // The hero's death animation has played: the offer to continue.
    void ShowVideoRivival();

private:
    DialogFields& w_;
};

} // namespace gb
