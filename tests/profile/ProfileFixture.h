#pragma once
// A fresh profile in memory, the store the game reads through while a test runs.

#include "data/profile/FirstRunProfile.h"
#include "data/profile/Profile.h"

#include <gtest/gtest.h>
#include <memory>

namespace gb::test {

class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() {
        writeFirstRunProfileIfMissing(store, 12);
        PrefStore::setCurrent(&store);
    }
    ~ProfileTest() override { PrefStore::setCurrent(nullptr); }

    std::unique_ptr<PrefStore> owned = PrefStore::openInMemory();
    PrefStore& store = *owned;
};

} // namespace gb::test
