/*
 * Describes the saved profile keys in one table and does the reading and writing of integer values
 * through it. A caller names a key by its enum value, with a hero and an index; spec finds the
 * row, keyName turns its pattern into the stored name, and readInt or writeInt clamps the value to
 * the row's limits. parseKey goes the other way, from a stored name back to key, hero and index,
 * and dumpEntries uses it to sort a listing. The table is constant, so the state that changes is
 * in the PrefStore passed in.
 */
#include "data/profile/ProfileKeys.h"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace gb::profile {
namespace {

constexpr ValueType I = ValueType::Int;

// First-run values. Hero 0 is the Spartan, hero 1 the Warrior.
constexpr std::optional<int> none(int, int) {
    // No value means the first-run profile leaves the key out, which matters for keys such as
    // star, where existence itself means the level was won.
    return std::nullopt;
}
template <int V> constexpr std::optional<int> always(int, int) {
    return V;
}
template <int Spartan, int Warrior> constexpr std::optional<int> byHero(int h, int) {
    // Any hero other than 0 gets the second value.
    return h == 0 ? Spartan : Warrior;
}
// Each hero owns weapon 0 at weapon level 1.
constexpr std::optional<int> firstWeaponOwned(int, int w) {
    // The missing value at weapon 1 also ends the loop that writes the first-run weapons.
    return w == 0 ? std::optional<int>(1) : std::nullopt;
}
// Skill 0 in row 0 and skill 1 in row 1 ...
constexpr std::optional<int> firstTwoRowsChosen(int, int r) {
    return r <= 1 ? std::optional<int>(r) : std::nullopt;
}
// ... both at skill level 1.
constexpr std::optional<int> firstTwoRowsAtLevelOne(int, int r) {
    return r <= 1 ? std::optional<int>(1) : std::nullopt;
}

// A row holds the key, its name pattern, the value type, the first-run function, the lowest and
// highest value, and a description. In a pattern {h} stands for the hero and any other letter in
// braces for the index. The limits apply on reading as well as on writing, so narrowing a range
// changes how values already saved are read.
constexpr std::array<KeySpec, kKeyCount> kTable{{
    {Key::selecthero, "selecthero", I, none, 0, kHeroCount - 1, "hero chosen on the character-select screen"},
    {Key::level, "level", I, none, 0, kLevelIndexLimit, "index of the level being played or last chosen"},
    {Key::coin, "coin", I, always<500>, -kGoldLimit, kGoldLimit, "gold owned, shared by both heroes"},
    {Key::coininlevel, "coininlevel", I, none, -kGoldLimit, kGoldLimit,
     "gold gained since the battle started; spending counts too"},
    {Key::expinlevel, "expinlevel", I, none, 0, kCountLimit, "experience gained since the battle started"},
    {Key::xemvideo, "xemvideo", ValueType::String, none, 0, 0,
     "what the rewarded video pays for: \"nhanvang\" gold gift, \"hoisinh\" revival"},
    {Key::levelhero, "levelhero{h}", I, always<1>, 1, kHeroLevelLimit, "hero level"},
    {Key::str, "str{h}", I, byHero<80, 100>, 0, kStatLimit, "base attack"},
    {Key::def, "def{h}", I, byHero<15, 10>, 0, kStatLimit, "base defence"},
    {Key::hp, "hp{h}", I, byHero<1000, 1300>, 0, kStatLimit, "base health"},
    {Key::mp, "mp{h}", I, always<300>, 0, kStatLimit, "base mana"},
    {Key::lvstr, "lvstr{h}", I, always<1>, 1, kHeroLevelLimit, "upgrade level of the attack"},
    {Key::lvdef, "lvdef{h}", I, always<1>, 1, kHeroLevelLimit, "upgrade level of the defence"},
    {Key::lvhp, "lvhp{h}", I, always<1>, 1, kHeroLevelLimit, "upgrade level of the health"},
    {Key::lvmp, "lvmp{h}", I, always<1>, 1, kHeroLevelLimit, "upgrade level of the mana"},
    {Key::exp, "exp{h}", I, always<0>, 0, kCountLimit, "experience towards the next hero level"},
    {Key::expmax, "expmax{h}", I, always<100>, 1, kCountLimit, "experience the next hero level needs"},
    {Key::equipwphero, "equipwphero{h}", I, always<0>, 0, kWeaponIndexLimit, "index of the equipped weapon"},
    {Key::unlockwp, "char{h}unlockwp{w}", I, firstWeaponOwned, 1, kWeaponLevelLimit,
     "level of weapon w; the weapon is owned when the key exists"},
    {Key::skill, "char{h}skill{r}", I, firstTwoRowsChosen, 0, kMaxSkillIndex,
     "skill chosen in row r; the row is bought when the key exists"},
    {Key::levelcharskill, "levelchar{h}skill{r}", I, firstTwoRowsAtLevelOne, 0, kMaxSkillLevel,
     "level of the skill chosen in row r"},
    {Key::sldiamond, "sldiamond{h}{d}", I, always<0>, 0, kCountLimit, "diamonds of kind d owned"},
    {Key::inventory, "inventory{h}", I, always<kFirstInventorySlots>, kFirstInventorySlots,
     kMaxInventorySlots, "inventory slots open"},
    {Key::currentinventory, "currentinventory{h}", I, always<1>, 0, kMaxInventorySlots,
     "slots in use at the last inventory listing"},
    {Key::levelopen, "levelopen{h}", I, always<0>, 0, kLevelIndexLimit,
     "highest level index open; every level up to it can be played"},
    {Key::star, "star{L}{h}", I, none, 0, kMaxStars,
     "best star rating of level L; the level was won when set"},
}};

// spec() uses the enum value as the row number, so a row added or moved out of step with Key has
// to stop the build instead of reading another key's row.
constexpr bool tableFollowsTheEnum() {
    for (int i = 0; i < kKeyCount; ++i)
        if (static_cast<int>(kTable[static_cast<std::size_t>(i)].key) != i) return false;
    return true;
}
static_assert(tableFollowsTheEnum());

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Matches text[t..] against pattern[p..], filling in the hero and the index.
bool match(std::string_view pattern, std::size_t p, std::string_view text, std::size_t t, ParsedKey& out) {
    // Both must end together: "levelhero0" is not taken for "level", because text is left over.
    if (p == pattern.size()) return t == text.size();
    if (pattern[p] != '{')
        return t < text.size() && text[t] == pattern[p] && match(pattern, p + 1, text, t + 1, out);
    const char letter = pattern[p + 1];
    const std::size_t next = p + 3; // past "{x}"
    if (letter == 'h') {
        // A hero is exactly one digit, which is what lets a hero and an index stand side by side:
        // "sldiamond112" is hero 1, kind 12.
        if (t >= text.size() || !isDigit(text[t])) return false;
        out.hero = text[t] - '0';
        return match(pattern, next, text, t + 1, out);
    }
    // An index: one or more digits, no leading zero, within int.
    for (std::size_t end = t + 1; end <= text.size() && isDigit(text[end - 1]); ++end) {
        // A zero can only be the whole index, so each number has one spelling, the one keyName
        // writes.
        if (text[t] == '0' && end > t + 1) return false;
        int value = 0;
        const auto [ptr, ec] = std::from_chars(text.data() + t, text.data() + end, value);
        // A number too big for int ends the search, since more digits would only make it bigger.
        if (ec != std::errc() || ptr != text.data() + end) return false;
        out.index = value;
        if (match(pattern, next, text, end, out)) return true;
    }
    return false;
}

} // namespace

// True when the pattern has a placeholder other than the hero's, as in "star{L}{h}"; "hp{h}" gives
// false.
bool KeySpec::indexed() const {
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i)
        if (pattern[i] == '{' && pattern[i + 1] != 'h') return true;
    return false;
}

std::span<const KeySpec> keyTable() {
    return kTable;
}

const KeySpec& spec(Key key) {
    return kTable[static_cast<std::size_t>(key)];
}

// Writes into the buffer inside the returned name, which has to hold the longest pattern with its
// numbers filled in. "levelchar{h}skill{r}" with hero 1 and index 2 becomes "levelchar1skill2".
KeyName keyName(Key key, int hero, int index) {
    KeyName name;
    char* out = name.text_.data();
    char* const end = out + name.text_.size();
    const std::string_view pattern = spec(key).pattern;
    for (std::size_t p = 0; p < pattern.size(); ++p) {
        if (pattern[p] != '{') {
            *out++ = pattern[p];
            continue;
        }
        out = std::to_chars(out, end, pattern[p + 1] == 'h' ? hero : index).ptr;
        // Together with the loop's own step this passes the three characters of the placeholder.
        p += 2;
    }
    name.size_ = static_cast<std::size_t>(out - name.text_.data());
    return name;
}

std::optional<ParsedKey> parseKey(std::string_view text) {
    for (const KeySpec& s : kTable) {
        // Made anew for each row, so a hero or index filled in by a failed match does not carry
        // over.
        ParsedKey parsed{s.key};
        if (match(s.pattern, 0, text, 0, parsed)) return parsed;
    }
    return std::nullopt;
}

int readInt(const PrefStore& store, Key key, int hero, int index) {
    const KeySpec& s = spec(key);
    // A stored value outside the range is corrected in the result only, not in the store: a hero
    // level saved as 0 reads as 1.
    return std::clamp(store.getInt(keyName(key, hero, index)), s.min, s.max);
}

void writeInt(PrefStore& store, Key key, int hero, int index, long long value) {
    const KeySpec& s = spec(key);
    // Clamped while still a long long, so a sum beyond int ends at the limit instead of wrapping
    // in the cast.
    store.setInt(keyName(key, hero, index), static_cast<int>(std::clamp<long long>(value, s.min, s.max)));
}

bool exists(const PrefStore& store, Key key, int hero, int index) {
    return store.hasKey(keyName(key, hero, index));
}

std::vector<std::pair<std::string, PrefStore::Value>> dumpEntries(const PrefStore& store) {
    auto entries = store.entries(); // by name
    // Orders by table position, then hero, then index as a number, so level 2's stars come before
    // level 10's for the same hero. Names that fit no pattern get kKeyCount, one past the last
    // key, and go to the end.
    auto rank = [](const std::string& name) {
        const auto parsed = parseKey(name);
        return parsed ? std::tuple(static_cast<int>(parsed->key), parsed->hero, parsed->index)
                      : std::tuple(kKeyCount, 0, 0);
    };
    // A stable sort is needed to keep the unknown names, which all share one rank, in name order.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const auto& a, const auto& b) { return rank(a.first) < rank(b.first); });
    return entries;
}

} // namespace gb::profile
