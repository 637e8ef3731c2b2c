// Writes the prefs fuzzer's seed: a store file holding a fresh first-run
// profile, as the game leaves it after its first start.

#include "data/profile/FirstRunProfile.h"
#include "platform/prefs/PrefStore.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: fuzz_prefs_seed FILE\n", stderr);
        return 2;
    }
    std::error_code ec;
    std::filesystem::remove(argv[1], ec);
    auto opened = gb::PrefStore::open(argv[1]);
    if (!opened.store) {
        std::fprintf(stderr, "fuzz_prefs_seed: %s\n", opened.error.c_str());
        return 1;
    }
    gb::writeFirstRunProfileIfMissing(*opened.store, 12);
    return 0;
}
