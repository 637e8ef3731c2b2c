/*
 * Keeps the fixed table tying each music index to its name and compose function, and returns a
 * view of it.
 */
#include "sfxgen/synth/Songs.h"

#include <array>

namespace gb::sfx {

namespace {
constexpr std::array<MusicDesign, 3> kMusic = {{
    {0, "character select", composeCharacterSelect},
    {1, "home", composeHome},
    {2, "battle", composeBattle},
}};
} // namespace

std::span<const MusicDesign> musicDesigns() {
    return kMusic;
}

} // namespace gb::sfx
