#pragma once

// Every saved key of the player's progress, defined once: its text (or the pattern it is built
// from), its type, its first-run value, what it means and the range a sane value lies in. The
// first-run profile, the prefs dump and every typed operation of Profile.h are made from this table;
// nothing else in the game spells a key.

#include "data/content/SkillTree.h"
#include "platform/prefs/PrefStore.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gb::profile {

// Rules of the game.
inline constexpr int kHeroCount = 2; // 0 Spartan, 1 DarkNight
inline constexpr int kMaxSkillIndex = content::kSkillsPerHero - 1;
inline constexpr int kMaxSkillLevel = 10;
inline constexpr int kFirstInventorySlots = 16;
inline constexpr int kMaxInventorySlots = 32;
inline constexpr int kMaxStars = 3;

// Limits of a sane saved value where the rules set none. Each lies far beyond what play reaches,
// and low enough that the battle's sums of such values fit its 32-bit numbers.
inline constexpr int kLevelIndexLimit = 9'999;
inline constexpr int kHeroLevelLimit = 9'999;     // experience needed stops growing long before
inline constexpr int kGoldLimit = 1'000'000'000;  // either way: spending may go below zero
inline constexpr int kCountLimit = 1'000'000'000; // experience and diamonds
inline constexpr int kStatLimit = 10'000'000;     // a base stat; hero level 9999 stays far below
inline constexpr int kWeaponIndexLimit = 99;
inline constexpr int kWeaponLevelLimit = 99;

// The keys, in the order of the table (ProfileKeys.cpp), which says what each one means.
enum class Key {
    selecthero,
    level,
    coin,
    coininlevel,
    expinlevel,
    xemvideo,
    levelhero,
    str,
    def,
    hp,
    mp,
    lvstr,
    lvdef,
    lvhp,
    lvmp,
    exp,
    expmax,
    equipwphero,
    unlockwp,
    skill,
    levelcharskill,
    sldiamond,
    inventory,
    currentinventory,
    levelopen,
    star,
};
inline constexpr int kKeyCount = static_cast<int>(Key::star) + 1;

enum class ValueType { Int, String };

// The value a key gets in the first-run profile, or nothing when it stays absent.
using FirstRunValue = std::optional<int> (*)(int hero, int index);

struct KeySpec {
    Key key;
    // Literal text with placeholders: {h} is the hero (one digit), any other letter in braces an
    // index (w weapon, r skill row, d diamond, L level), written in decimal without leading zeros.
    std::string_view pattern;
    ValueType type;
    FirstRunValue firstRun; // null: absent after the first run
    int min, max;           // a stored integer is clamped into this range where it is read
    std::string_view meaning;

    bool perHero() const { return pattern.find("{h}") != std::string_view::npos; }
    bool indexed() const;
};

std::span<const KeySpec> keyTable();
const KeySpec& spec(Key key);

// A key's text, built without touching the heap (the battle reads keys during its frames).
class KeyName {
public:
    std::string_view view() const { return {text_.data(), size_}; }
    operator std::string_view() const { return view(); }

private:
    friend KeyName keyName(Key key, int hero, int index);
    std::array<char, 48> text_{};
    std::size_t size_ = 0;
};

KeyName keyName(Key key, int hero = 0, int index = 0);

struct ParsedKey {
    Key key;
    int hero = 0;
    int index = 0;
    friend bool operator==(const ParsedKey&, const ParsedKey&) = default;
};
// The table entry a key's text belongs to, or nothing for a key the game does not use.
std::optional<ParsedKey> parseKey(std::string_view text);

// Typed access underneath the operations of Profile.h. A read clamps into the key's range (a
// missing key reads 0 first, as the store does); a write clamps the same way, so arithmetic on a
// value read here never overflows when done in 64 bits.
int readInt(const PrefStore& store, Key key, int hero = 0, int index = 0);
void writeInt(PrefStore& store, Key key, int hero, int index, long long value);
inline void writeInt(PrefStore& store, Key key, long long value) {
    writeInt(store, key, 0, 0, value);
}
bool exists(const PrefStore& store, Key key, int hero = 0, int index = 0);

// Every stored key and value for the prefs dump: the table's keys in table order (then by hero
// and index), followed by any key the game does not use, by name.
std::vector<std::pair<std::string, PrefStore::Value>> dumpEntries(const PrefStore& store);

} // namespace gb::profile
