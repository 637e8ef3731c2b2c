// Which levels are open and the best star rating of each won level.

#include "data/profile/Profile.h"

#include <algorithm>

namespace gb::profile {

int levelOpen(const PrefStore& store, int h) {
    return readInt(store, Key::levelopen, h);
}

bool winLevel(PrefStore& store, int h, int L) {
    const int open = levelOpen(store, h);
    // With level 4 as the highest open, winning level 4 opens 5, while winning level 2 again
    // changes nothing.
    if (open != L) return false;
    writeInt(store, Key::levelopen, h, 0, static_cast<long long>(open) + 1);
    return true;
}

bool levelWon(const PrefStore& store, int h, int L) {
    return exists(store, Key::star, h, L);
}

int stars(const PrefStore& store, int h, int L) {
    return readInt(store, Key::star, h, L);
}

bool saveStars(PrefStore& store, int h, int L, int rating) {
    // The lower bound gives a win at least one star, so a rating of 0 is stored as 1. A saved 2 is
    // replaced by 3 but not by another 2.
    rating = std::clamp(rating, 1, kMaxStars);
    if (levelWon(store, h, L) && stars(store, h, L) >= rating) return false;
    writeInt(store, Key::star, h, L, rating);
    return true;
}

} // namespace gb::profile
