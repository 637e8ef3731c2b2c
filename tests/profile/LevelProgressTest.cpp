// Opening levels by winning them and keeping the best star rating.

#include "ProfileFixture.h"

namespace gb::profile {
namespace {

using WinLevel = test::ProfileTest;

// The case values are what levelopen1 holds before, the level won, and what it holds after.
// Winning 3 with 3 open gives 4; with 4 open it changes nothing, and neither does winning 5 with 2
// open. The return value is true exactly when the stored number moved.
TEST_F(WinLevel, OnlyAWinOnTheHighestOpenLevelOpensTheNext) {
    struct Case {
        int open, won, after;
    };
    for (const Case c : {Case{0, 0, 1}, Case{3, 3, 4}, Case{4, 3, 4}, Case{4, 0, 4}, Case{2, 5, 2}}) {
        store.setInt("levelopen1", c.open);
        EXPECT_EQ(winLevel(store, 1, c.won), c.after != c.open);
        EXPECT_EQ(levelOpen(store, 1), c.after) << "open " << c.open << ", won " << c.won;
    }
    EXPECT_EQ(levelOpen(store, 0), 0) << "each hero opens levels of its own";
}

using SaveStars = test::ProfileTest;

TEST_F(SaveStars, ARatingOnlyRises) {
    EXPECT_FALSE(levelWon(store, 0, 12));
    EXPECT_EQ(stars(store, 0, 12), 0);
    struct Case {
        int rating, saved;
        bool written;
    };
    // The cases share one store, so their order matters: 1 is written, 3 replaces it, then 1 and 2
    // are refused and 3 stays.
    for (const Case c : {Case{1, 1, true}, Case{3, 3, true}, Case{1, 3, false}, Case{2, 3, false}}) {
        EXPECT_EQ(saveStars(store, 0, 12, c.rating), c.written) << c.rating;
        EXPECT_EQ(stars(store, 0, 12), c.saved) << c.rating;
    }
    EXPECT_TRUE(levelWon(store, 0, 12));
    // In the key the level comes first, then the hero: level 12 of hero 0.
    EXPECT_EQ(store.getInt("star120"), 3);
    EXPECT_FALSE(levelWon(store, 1, 12));
}

} // namespace
} // namespace gb::profile
