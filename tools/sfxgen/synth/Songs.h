// The game's three music loops, by the index the game plays them with.
#pragma once

#include "sfxgen/synth/Song.h"

#include <span>
#include <string_view>

namespace gb::sfx {

struct MusicDesign {
    int index = 0;
    std::string_view name;
    Song (*compose)() = nullptr;
};

// 0 character select (heroic, inviting), 1 home (calm, a small town), 2 battle (driving).
std::span<const MusicDesign> musicDesigns();

Song composeCharacterSelect();
Song composeHome();
Song composeBattle();

} // namespace gb::sfx
