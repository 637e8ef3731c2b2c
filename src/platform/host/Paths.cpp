#include "platform/host/Paths.h"

#include <SDL.h>

namespace gb {

std::filesystem::path executableFolder() {
    std::filesystem::path p;
    if (char* base = SDL_GetBasePath()) {
        p = base;
        SDL_free(base);
    }
    if (p.empty()) p = std::filesystem::current_path();
    return p;
}

std::filesystem::path userDataFolder() {
#ifdef __EMSCRIPTEN__
    // The folder the page keeps in the browser's storage (saved-files.js mounts it there).
    return "/save";
#else
    std::filesystem::path p;
    if (char* pref = SDL_GetPrefPath("Gatebreak", "gatebreak")) {
        p = pref;
        SDL_free(pref);
    }
    return p;
#endif
}

} // namespace gb
