#include "battle/dialogs/StarRating.h"

namespace gb {

int starsFor(int hp, int health) {
    // Compared as whole numbers (hp x 10 against health x 6) so that exactly
    // 60 % or 30 % is never lifted above its line by a rounding.
    const long long kept = static_cast<long long>(hp) * 10;
    const long long max = static_cast<long long>(health);
    if (health <= 0) return 1;
    if (kept > max * 6) return 3;
    if (kept > max * 3) return 2;
    return 1;
}

} // namespace gb
