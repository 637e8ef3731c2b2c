// The pool of generation-checked slots behind the engine's handles.

#include "platform/core/SlotPool.h"

#include <gtest/gtest.h>
#include <string>

namespace gb {
namespace {

TEST(SlotPool, AHandleLetGoReadsEmptyAlsoOnceItsSlotIsReused) {
    SlotPool<std::string> pool;
    const SlotId a = pool.take("a");
    const SlotId b = pool.take("b");
    EXPECT_NE(a.index, 0u) << "slot 0 means none";
    EXPECT_EQ(pool.get(SlotId{}), nullptr);
    EXPECT_EQ(*pool.get(a), "a");

    EXPECT_TRUE(pool.release(a));
    EXPECT_EQ(pool.get(a), nullptr);
    EXPECT_FALSE(pool.release(a)) << "a stale handle lets nothing go";
    const SlotId c = pool.take("c");
    EXPECT_EQ(c.index, a.index) << "the slot let go is reused";
    // Handle a and handle c share an index, so only the generation tells them apart.
    EXPECT_EQ(pool.get(a), nullptr) << "the old handle stays empty";
    EXPECT_EQ(*pool.get(c), "c");
    // If the second release had listed the slot as free again, "d" would get the slot that c now
    // holds.
    EXPECT_NE(pool.take("d").index, c.index) << "released twice, still handed out once";
    EXPECT_EQ(*pool.get(b), "b");
}

TEST(SlotPool, LetsTheLastFreedGoFirstAndResetsWhatItHeld) {
    SlotPool<std::string> pool;
    const SlotId a = pool.take("a"), b = pool.take("b"), c = pool.take("c");
    pool.release(a);
    pool.release(c);
    // at() goes by index alone, without a generation, so it can look into a freed slot.
    EXPECT_EQ(pool.at(c.index), "") << "a let-go slot holds nothing";
    EXPECT_FALSE(pool.live(c.index));
    // Freed in the order a, c and handed out as c, a.
    EXPECT_EQ(pool.take().index, c.index);
    EXPECT_EQ(pool.take().index, a.index);
    EXPECT_TRUE(pool.live(b.index));
    // Three values plus the reserved slot 0. Freeing and reusing slots does not change the size.
    EXPECT_EQ(pool.size(), 4u);
}

TEST(SlotPool, StableValuesKeepTheirAddressesAsThePoolGrows) {
    SlotPool<int, true> pool;
    const SlotId first = pool.take(7);
    // The raw pointer is kept while 1000 more values arrive. Had the storage moved, the second
    // look-up would give another address.
    const int* at = pool.get(first);
    for (int i = 0; i < 1000; ++i)
        pool.take(i);
    EXPECT_EQ(pool.get(first), at);
    EXPECT_EQ(*at, 7);
}

} // namespace
} // namespace gb
