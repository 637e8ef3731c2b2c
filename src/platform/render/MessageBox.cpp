/*
 * Shows an SDL error dialog, first copying both views because SDL needs null-terminated strings.
 */
#include "platform/render/MessageBox.h"

#include <SDL.h>
#include <string>

namespace gb {

bool showErrorMessageBox(std::string_view title, std::string_view message) {
    const std::string t{title}, m{message};
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, t.c_str(), m.c_str(), nullptr) == 0;
}

} // namespace gb
