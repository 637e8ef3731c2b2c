// The prefs store's open on a damaged database file: the input is the file.
// Whatever it holds, the store opens (moving a damaged file aside) and reads
// and writes.

#include "fuzz/FuzzSupport.h"
#include "platform/prefs/PrefStore.h"

#include <fstream>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const fs::path dir = fs::temp_directory_path() / ("gb-fuzz-prefs-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    const fs::path file = dir / gb::PrefStore::kFileName;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<long>(size));
    auto opened = gb::PrefStore::open(file);
    if (!opened.store) return 0;
    gb::PrefStore& store = *opened.store;
    for (const auto& [key, value] : store.entries())
        (void)store.getString(key);
    store.setInt("coin", store.getInt("coin") + 1);
    store.setString("name", "fuzz");
    return 0;
}
