#include "platform/input/PadNames.h"

#include <SDL.h>
#include <array>
#include <cctype>

namespace gb {
namespace {

// SDL wants a terminated string; names longer than any of SDL's are unknown.
bool terminated(std::string_view name, std::array<char, 32>& out) {
    if (name.empty() || name.size() >= out.size()) return false;
    if (!std::isalpha(static_cast<unsigned char>(name[0]))) return false; // SDL would skip a sign
    for (std::size_t i = 0; i < name.size(); ++i)
        out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    out[name.size()] = '\0';
    return true;
}

} // namespace

int padButtonIndex(std::string_view name) {
    std::array<char, 32> s{};
    if (!terminated(name, s)) return -1;
    return SDL_GameControllerGetButtonFromString(s.data());
}

int padAxisIndex(std::string_view name) {
    std::array<char, 32> s{};
    if (!terminated(name, s)) return -1;
    const std::string_view lower(s.data());
    // Spelled either way round.
    if (lower == "triggerleft") return SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    if (lower == "triggerright") return SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    return SDL_GameControllerGetAxisFromString(s.data());
}

bool isTriggerAxis(int axis) {
    return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

} // namespace gb
