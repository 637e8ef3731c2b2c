#pragma once
// The hero's hand-over to the battle when it dies: the battle stops game
// time and offers to continue.

namespace gb {

class GameManager;

void ShowVideoRivival(GameManager& gm);

} // namespace gb
