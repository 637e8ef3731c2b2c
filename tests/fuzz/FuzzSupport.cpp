/*
 * Sets up, on the first call, the process-wide environment that fuzzed worlds run in, reading
 * content and assets from one root and returning the same catalog afterwards.
 */
#include "fuzz/FuzzSupport.h"

#include "app/ContentCheck.h"
#include "data/GameContent.h"
#include "platform/audio/AudioDevice.h"
#include "platform/prefs/PrefStore.h"
#include "services/Audio.h"

#include <cstdlib>
#include <memory>
#include <optional>

namespace gb::fuzz {

std::filesystem::path assetsRoot() {
    if (const char* dir = std::getenv("GB_ASSETS")) return dir;
    return GB_FUZZ_ASSETS;
}

AssetCatalog& gameEnvironment() {
    static AssetCatalog* catalog = [] {
        registerAllComponents();
        std::vector<LoadProblem> problems;
        // When the check yields no tables, no content is set here and the problems found are
        // dropped with the local list.
        if (auto tables = loadCheckedContent(assetsRoot(), problems)) setGameContent(std::move(*tables));
        static std::optional<AudioDevice> audio = AudioDevice::silent();
        setAudioDevice(&*audio);
        static std::unique_ptr<PrefStore> store = PrefStore::openInMemory();
        PrefStore::setCurrent(store.get());
        static AssetCatalog c(assetsRoot());
        AssetCatalog::setCurrent(&c);
        return &c;
    }();
    return *catalog;
}

} // namespace gb::fuzz
