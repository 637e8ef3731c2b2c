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
    std::filesystem::path p;
    if (char* pref = SDL_GetPrefPath("Gatebreak", "gatebreak")) {
        p = pref;
        SDL_free(pref);
    }
    return p;
}

} // namespace gb
