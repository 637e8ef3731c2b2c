#include "platform/host/DeviceLanguage.h"

#include <SDL.h>
#include <cctype>

namespace gb {
namespace {
std::string& overrideCode() {
    static std::string s;
    return s;
}
bool& overridden() {
    static bool b = false;
    return b;
}
} // namespace

std::string systemLanguage() {
    // SDL follows LANG on Linux and the user's settings on phones; the
    // standard library's locale("") throws for some languages, so it is not used.
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) code = locales[0].language;
        SDL_free(locales);
    }
    for (char& c : code)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

void overrideDeviceLanguage(std::string_view code) {
    overrideCode() = std::string(code);
    overridden() = true;
}

const std::string& deviceLanguage() {
    static const std::string system = systemLanguage();
    return overridden() ? overrideCode() : system;
}

} // namespace gb
