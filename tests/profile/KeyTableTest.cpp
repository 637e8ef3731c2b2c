// The key table: the text of each key, reading a key back from its text, the clamp on read and
// the order of the prefs dump.

#include "data/profile/ProfileKeys.h"

#include <climits>
#include <gtest/gtest.h>

namespace gb::profile {
namespace {

TEST(KeyTable, KeysAreBuiltFromTheirPatternsAndReadBack) {
    struct Case {
        Key key;
        int hero, index;
        const char* text;
    };
    for (const Case c :
         {Case{Key::coin, 0, 0, "coin"}, Case{Key::levelhero, 1, 0, "levelhero1"},
          Case{Key::unlockwp, 0, 0, "char0unlockwp0"}, Case{Key::skill, 1, 6, "char1skill6"},
          Case{Key::levelcharskill, 1, 6, "levelchar1skill6"}, Case{Key::sldiamond, 1, 11, "sldiamond111"},
          Case{Key::sldiamond, 0, 0, "sldiamond00"}, Case{Key::star, 1, 12, "star121"},
          Case{Key::star, 0, 1, "star10"}, Case{Key::currentinventory, 1, 0, "currentinventory1"}}) {
        // Digits stand side by side without a separator, and their order depends on the key:
        // "sldiamond111" is hero 1 and kind 11, while "star121" is index 12 followed by hero 1.
        EXPECT_EQ(keyName(c.key, c.hero, c.index).view(), c.text);
        const auto parsed = parseKey(c.text);
        ASSERT_TRUE(parsed) << c.text;
        // A part that the pattern does not contain is expected to be read back as 0.
        EXPECT_EQ(*parsed,
                  (ParsedKey{c.key, spec(c.key).perHero() ? c.hero : 0, spec(c.key).indexed() ? c.index : 0}))
            << c.text;
    }
    // These cover missing numbers, a digit too many, a leading zero, a negative number and names
    // outside the table.
    for (const char* unknown :
         {"", "levelhero", "levelhero12", "char0skill01", "star", "coins", "key7", "exp-1"})
        EXPECT_FALSE(parseKey(unknown)) << unknown;
}

TEST(KeyTable, EveryIntegerKeyIsClampedIntoItsRangeAndKeepsSaneValues) {
    auto store = PrefStore::openInMemory();
    for (const KeySpec& s : keyTable()) {
        if (s.type != ValueType::Int) continue;
        SCOPED_TRACE(std::string(s.pattern));
        EXPECT_LT(s.min, s.max);
        // The same hero and index go to keyName and readInt, so both address the same entry
        // whatever parts the pattern uses.
        const auto name = keyName(s.key, 1, 3);
        // Written through the store itself, which does not know the table's ranges, so only the
        // read can clamp it.
        store->setInt(name, INT_MAX);
        EXPECT_EQ(readInt(*store, s.key, 1, 3), s.max);
        store->setInt(name, INT_MIN);
        EXPECT_EQ(readInt(*store, s.key, 1, 3), s.min);
        // Both limits belong to the range, so they must come back unchanged, as must a value
        // halfway between them.
        for (int sane : {s.min, s.max, s.min + (s.max - s.min) / 2}) {
            store->setInt(name, sane);
            EXPECT_EQ(readInt(*store, s.key, 1, 3), sane);
        }
        // The low 32 bits of this number are all zero, so narrowing it to int before clamping
        // would store 0 or the minimum instead of the maximum.
        writeInt(*store, s.key, 1, 3, 1LL << 40);
        EXPECT_EQ(store->getInt(name), s.max) << "a write is clamped too";
        // Skips keys without a first-run function as well as those whose function returns no
        // value.
        if (const auto first = s.firstRun ? s.firstRun(0, 0) : std::nullopt) {
            EXPECT_GE(*first, s.min);
            EXPECT_LE(*first, s.max);
        }
    }
}

TEST(KeyTable, TheDumpFollowsTheTableThenListsOtherKeysByName) {
    auto store = PrefStore::openInMemory();
    // Written out of order on purpose: sorting by name alone would put "apple" first, but names
    // outside the table belong at the end.
    for (const char* k : {"zebra", "star10", "sldiamond01", "coin", "levelhero1", "levelhero0", "apple"})
        store->setInt(k, 1);
    store->setString("xemvideo", "hoisinh");
    std::vector<std::string> order;
    for (const auto& [key, value] : dumpEntries(*store))
        order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{"coin", "xemvideo", "levelhero0", "levelhero1", "sldiamond01",
                                               "star10", "apple", "zebra"}));
}

} // namespace
} // namespace gb::profile
