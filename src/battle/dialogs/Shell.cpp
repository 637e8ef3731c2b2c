/*
 * Names the phases and passes the dialogs' click and time scale on to the sound service and the
 * world; without a sound service the click is skipped.
 */
#include "battle/dialogs/Shell.h"

#include "platform/core/World.h"
#include "services/SoundAndMusic.h"

namespace gb {

std::string_view phaseName(BattlePhase p) {
    switch (p) {
    case BattlePhase::Running:
        return "running";
    case BattlePhase::Paused:
        return "paused";
    case BattlePhase::OfferingRevival:
        return "offeringRevival";
    case BattlePhase::Won:
        return "won";
    case BattlePhase::Lost:
        return "lost";
    case BattlePhase::Leaving:
        return "leaving";
    }
    // Reached only by a value outside the enumerators.
    return "running";
}

void buttonSound() {
    if (SoundAndMusic::ins) SoundAndMusic::ins->SelectSound(0);
}

void setTimeScale(float scale) {
    world().setTimeScale(scale);
}

} // namespace gb
