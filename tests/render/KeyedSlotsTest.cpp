// The text cache's table of strings: keys found, added and removed in any order, against a map.

#include "platform/render/KeyedSlots.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>

namespace gb {
namespace {

TEST(KeyedSlots, AgreesWithAMapThroughAddsAndRemovesInAnyOrder) {
    KeyedSlots<int> slots;
    std::map<std::string, int> expected; // key -> value
    std::map<std::string, int> slotOf;
    std::mt19937 rng(7);
    for (int step = 0; step < 20000; ++step) {
        // Few keys, so runs of colliding keys form and break up again.
        const std::string key = "-" + std::to_string(rng() % 300);
        if (const auto it = expected.find(key); it != expected.end()) {
            ASSERT_EQ(slots.find(key), slotOf[key]) << key;
            if (rng() % 2 == 0) {
                slots.remove(slotOf[key]);
                expected.erase(it);
                slotOf.erase(key);
                ASSERT_EQ(slots.find(key), -1) << key;
            }
        } else {
            ASSERT_EQ(slots.find(key), -1) << key;
            slotOf[key] = slots.add(key, step);
            expected[key] = step;
        }
        ASSERT_EQ(slots.size(), static_cast<int>(expected.size()));
    }
    for (const auto& [key, value] : expected)
        EXPECT_EQ(slots[slots.find(key)], value) << key;
}

} // namespace
} // namespace gb
