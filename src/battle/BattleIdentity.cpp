/*
 * Reads the level in play from the current preferences at each call and uses it as the index of
 * its content record.
 */
#include "battle/BattleIdentity.h"

#include "data/GameContent.h"
#include "data/profile/Profile.h"
#include "platform/prefs/PrefStore.h"

namespace gb {

int BattleIdentity::level() {
    return profile::level(PrefStore::current());
}

// With 50 records, index 49 gives the last one, while 50 or -1 gives nullptr.
const content::Level* BattleIdentity::levelRecord() {
    const auto& levels = gameContent().dataLevel.data;
    const int L = level();
    return L >= 0 && L < static_cast<int>(levels.size()) ? &levels[static_cast<std::size_t>(L)] : nullptr;
}

} // namespace gb
