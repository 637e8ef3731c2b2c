#pragma once
// What the battle's dialogs share: the phase the battle's outer shell is in
// and the click of a dialog button. Each dialog operation acts only in the
// phases that lead to it, so a key, a late reward or a second call cannot
// open one dialog over another that has taken the battle's place.
//
//   Running --pause--> Paused --resume--> Running
//   Running --the hero falls--> OfferingRevival --video watched--> Running
//                                              --gives up--> Lost
//   Running or Paused --the level is won--> Won
//   any --home, replay, next--> Leaving

#include <string_view>

namespace gb {

enum class BattlePhase { Running, Paused, OfferingRevival, Won, Lost, Leaving };

// The name dumps show.
std::string_view phaseName(BattlePhase p);

// Sound effect 0, the click of every menu and dialog button.
void buttonSound();

// The game's time scale: 0 stops the fight, 1 lets it run.
void setTimeScale(float scale);

} // namespace gb
