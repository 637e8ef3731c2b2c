/*
 * Builds the game's folders from what SDL reports about the running program, with fallbacks where
 * SDL gives nothing.
 */
#include "platform/host/Paths.h"

#include <SDL.h>

namespace gb {

std::filesystem::path executableFolder() {
    std::filesystem::path p;
    if (char* base = SDL_GetBasePath()) {
        p = base;
        SDL_free(base);
    }
    // SDL returns null where it cannot tell; the working directory then stands in.
    if (p.empty()) p = std::filesystem::current_path();
    return p;
}

std::filesystem::path defaultAssetsFolder() {
    const std::filesystem::path folder = executableFolder();
    std::filesystem::path beside = folder / "assets";
    // With an error code, is_directory answers false for a missing or unreadable folder instead of
    // throwing.
    std::error_code ec;
    if (std::filesystem::is_directory(beside, ec)) return beside;
    // Folds ".." steps by text alone, without reading the disk: /usr/bin/../share becomes
    // /usr/share.
    std::filesystem::path installed = (folder / GB_INSTALLED_ASSETS).lexically_normal();
    if (std::filesystem::is_directory(installed, ec)) return installed;
    return beside;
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
