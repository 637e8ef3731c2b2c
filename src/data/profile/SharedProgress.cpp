// The keys both heroes share: the chosen hero and level, gold, the battle's tallies and the
// purpose of a rewarded video.

#include "data/profile/Profile.h"

namespace gb::profile {
namespace {
// Both texts are saved values that setVideoPurpose() writes and videoPurpose() compares against,
// so changing either makes a purpose already saved read as None.
constexpr std::string_view kGoldGift = "nhanvang";
constexpr std::string_view kRevival = "hoisinh";
} // namespace

int selectedHero(const PrefStore& store) {
    return readInt(store, Key::selecthero);
}
void selectHero(PrefStore& store, int h) {
    writeInt(store, Key::selecthero, h);
}

int level(const PrefStore& store) {
    return readInt(store, Key::level);
}
void setLevel(PrefStore& store, int L) {
    writeInt(store, Key::level, L);
}

int coin(const PrefStore& store) {
    return readInt(store, Key::coin);
}

// A negative amount is a spend, and it lowers the battle's tally as well as the gold. The sum is
// done in 64 bits because gold of 1,000,000,000 plus 2,000,000,000 would overflow an int before
// writeInt() could clamp it.
void addCoin(PrefStore& store, int amount) {
    // Purchases call this with a batch of their own open, so batches nest here.
    PrefStore::Batch batch = store.batch();
    writeInt(store, Key::coin, static_cast<long long>(coin(store)) + amount);
    writeInt(store, Key::coininlevel, static_cast<long long>(coinInLevel(store)) + amount);
}

int coinInLevel(const PrefStore& store) {
    return readInt(store, Key::coininlevel);
}
int expInLevel(const PrefStore& store) {
    return readInt(store, Key::expinlevel);
}

// Only the tallies go back to zero: addCoin() has already put the same gold into the total.
void resetBattleTallies(PrefStore& store) {
    PrefStore::Batch batch = store.batch();
    writeInt(store, Key::coininlevel, 0);
    writeInt(store, Key::expinlevel, 0);
}

VideoPurpose videoPurpose(const PrefStore& store) {
    const std::string value = store.getString(keyName(Key::xemvideo));
    if (value == kGoldGift) return VideoPurpose::GoldGift;
    if (value == kRevival) return VideoPurpose::Revival;
    return VideoPurpose::None;
}

void setVideoPurpose(PrefStore& store, VideoPurpose purpose) {
    // None becomes empty text, which matches neither purpose when read back.
    const std::string_view value = purpose == VideoPurpose::GoldGift  ? kGoldGift
                                   : purpose == VideoPurpose::Revival ? kRevival
                                                                      : std::string_view{};
    store.setString(keyName(Key::xemvideo), value);
}

} // namespace gb::profile
