// The profile a new device starts with, and that a later start leaves progress alone.

#include "data/profile/FirstRunProfile.h"

#include "platform/prefs/PrefStore.h"
#include "prefs/PrefTestSupport.h"

#include <gtest/gtest.h>
#include <map>

namespace gb {
namespace {

using Entries = std::map<std::string, PrefStore::Value>;

// Copying into a map makes comparisons independent of the order in which the store lists its
// entries. Comparing whole maps also catches keys that should not be there.
Entries asMap(const PrefStore& s) {
    auto e = s.entries();
    return {e.begin(), e.end()};
}

Entries expectedProfile(int diamondKinds) {
    Entries e = {
        {"coin", 500},
        {"levelhero0", 1},
        {"levelhero1", 1},
        {"equipwphero0", 0},
        {"equipwphero1", 0},
        {"char0unlockwp0", 1},
        {"char1unlockwp0", 1},
        {"char0skill0", 0},
        {"char0skill1", 1},
        {"levelchar0skill0", 1},
        {"levelchar0skill1", 1},
        {"char1skill0", 0},
        {"char1skill1", 1},
        {"levelchar1skill0", 1},
        {"levelchar1skill1", 1},
        {"str0", 80},
        {"def0", 15},
        {"hp0", 1000},
        {"mp0", 300},
        {"str1", 100},
        {"def1", 10},
        {"hp1", 1300},
        {"mp1", 300},
        {"lvstr0", 1},
        {"lvdef0", 1},
        {"lvhp0", 1},
        {"lvmp0", 1},
        {"lvstr1", 1},
        {"lvdef1", 1},
        {"lvhp1", 1},
        {"lvmp1", 1},
        {"inventory0", 16},
        {"currentinventory0", 1},
        {"inventory1", 16},
        {"currentinventory1", 1},
        {"exp0", 0},
        {"expmax0", 100},
        {"exp1", 0},
        {"expmax1", 100},
        {"levelopen0", 0},
        {"levelopen1", 0},
    };
    // Each kind adds one key per hero, with hero and kind joined without a separator: hero 1, kind
    // 11 gives "sldiamond111". Zero kinds add nothing.
    for (int d = 0; d < diamondKinds; ++d) {
        e.emplace("sldiamond0" + std::to_string(d), 0);
        e.emplace("sldiamond1" + std::to_string(d), 0);
    }
    return e;
}

TEST(FirstRunProfile, FreshStoreGetsExactlyTheStartingProfile) {
    test::TempFolder dir;
    const auto file = dir / "progress.db";
    {
        // Lives only inside this block, so it is gone before the file is opened again and the
        // second comparison reads what was saved.
        auto s = PrefStore::open(file).store;
        ASSERT_NE(s, nullptr);
        writeFirstRunProfileIfMissing(*s, 12);
        EXPECT_EQ(asMap(*s), expectedProfile(12));
        EXPECT_FALSE(s->hasKey("selecthero"));
        EXPECT_FALSE(s->hasKey("level"));
        EXPECT_TRUE(s->hasKey("sldiamond111")) << "hero 1, diamond 11";
        EXPECT_EQ(s->failedWrites(), 0);
    }
    auto reopened = PrefStore::open(file).store;
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(asMap(*reopened), expectedProfile(12)) << "the profile is on disk";
}

TEST(FirstRunProfile, DiamondKeysFollowTheTableSize) {
    // Zero checks that an empty table adds no diamond keys; three kinds add six. Each pass starts
    // from its own empty store.
    for (int kinds : {0, 1, 3}) {
        auto s = PrefStore::openInMemory();
        writeFirstRunProfileIfMissing(*s, kinds);
        EXPECT_EQ(asMap(*s), expectedProfile(kinds)) << kinds << " kinds";
    }
}

TEST(FirstRunProfile, LaterStartWritesNothingSoSpentGoldStaysSpent) {
    test::TempFolder dir;
    const auto file = dir / "progress.db";
    {
        auto s = PrefStore::open(file).store;
        ASSERT_NE(s, nullptr);
        writeFirstRunProfileIfMissing(*s, 12);
        // The values differ from the starting 500 and 80, so a profile written a second time would
        // be noticed.
        s->setInt("coin", 120);
        s->setInt("str0", 95);
        s->setInt("selecthero", 1);
    }
    auto s = PrefStore::open(file).store;
    ASSERT_NE(s, nullptr);
    const Entries before = asMap(*s);
    writeFirstRunProfileIfMissing(*s, 12);
    EXPECT_EQ(asMap(*s), before);
    // The snapshot was taken after reopening, so comparing with it alone would not notice a
    // purchase lost on the way to disk. The literal 120 does.
    EXPECT_EQ(s->getInt("coin"), 120);
}

TEST(FirstRunProfile, OnlyLevelHero0MarksTheProfileAsPresent) {
    auto s = PrefStore::openInMemory();
    // The value is 3, not the profile's 1, because the key's presence decides, not what it holds.
    // A size of 1 afterwards means that nothing was added.
    s->setInt("levelhero0", 3);
    writeFirstRunProfileIfMissing(*s, 12);
    EXPECT_EQ(s->size(), 1u);

    auto other = PrefStore::openInMemory();
    other->setInt("coin", 40); // gold without a profile: the profile is still written
    writeFirstRunProfileIfMissing(*other, 12);
    // The 40 is replaced rather than kept or added to: writing the profile overwrites keys that
    // already exist.
    EXPECT_EQ(other->getInt("coin"), 500);
    EXPECT_EQ(asMap(*other), expectedProfile(12));
}

} // namespace
} // namespace gb
