#pragma once

// Every saved key of the player's progress, defined once: its text (or the pattern it is built
// from), its type, its first-run value, what it means and the range a sane value lies in. The
// first-run profile, the prefs dump and every typed operation of Profile.h are made from this table;
// nothing else in the game spells a key.

#include "platform/prefs/PrefStore.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gb::profile {

inline constexpr int kHeroCount = 2;            // 0 Spartan, 1 DarkNight
inline constexpr int kMaxLevelIndex = 9'999;    // far past any level table
inline constexpr int kMaxHeroLevel = 9'999;     // no cap in the rules; the curve stalls long before
inline constexpr int kMaxGold = 1'000'000'000;  // gold, held and won in a battle
inline constexpr int kMaxCount = 1'000'000'000; // experience and diamond counts
inline constexpr int kMaxStat = 10'000'000;     // a base stat; hero level 9999 stays far below it
inline constexpr int kMaxWeaponIndex = 99;
inline constexpr int kMaxWeaponLevel = 99;
inline constexpr int kMaxSkillIndex = 14;
inline constexpr int kMaxSkillLevel = 10;
inline constexpr int kFirstInventorySlots = 16;
inline constexpr int kMaxInventorySlots = 32;
inline constexpr int kMaxStars = 3;

// The keys, in the order of the table.
enum class Key {
    selecthero,       // hero chosen on the character-select screen
    level,            // level index being played or last chosen
    coin,             // gold owned, shared by both heroes
    coininlevel,      // gold gained (or spent) since the battle started
    expinlevel,       // experience gained since the battle started
    xemvideo,         // what the rewarded video being shown pays for
    levelhero,        // hero level
    str,              // base attack
    def,              // base defence
    hp,               // base health
    mp,               // base mana
    lvstr,            // upgrade level of the attack
    lvdef,            // upgrade level of the defence
    lvhp,             // upgrade level of the health
    lvmp,             // upgrade level of the mana
    exp,              // experience towards the next hero level
    expmax,           // experience the next hero level needs
    equipwphero,      // equipped weapon index
    unlockwp,         // a weapon's level; the weapon is owned when the key exists
    skill,            // the skill chosen in a row; the row is bought when the key exists
    levelcharskill,   // level of the skill chosen in a row
    sldiamond,        // diamonds of one kind
    inventory,        // inventory slots open
    currentinventory, // slots in use at the last inventory listing
    levelopen,        // highest level index open
    star,             // best star rating of a level; the level was won when the key exists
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
