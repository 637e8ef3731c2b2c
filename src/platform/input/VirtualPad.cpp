/*
 * Attaches a virtual SDL joystick with the full set of controller axes and buttons, opens it, and
 * turns named button and axis settings into raw SDL values on that handle. The setters and the
 * GUID query use the open handle without checking it, which holds because attach returns a pad
 * only once opening succeeded. The destructor also cleans up an attach that stopped halfway.
 */
#include "platform/input/VirtualPad.h"

#include "platform/input/PadNames.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace gb {

struct VirtualPad::Joystick {
    SDL_Joystick* handle = nullptr;
    std::string name; // SDL keeps the pointer it is given
};

std::unique_ptr<VirtualPad> VirtualPad::attach(std::string_view name, std::string& error) {
    std::unique_ptr<VirtualPad> pad(new VirtualPad());
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Set only after the start succeeded, so the destructor quits the subsystem once per
    // successful start.
    pad->subsystem_ = true;
    pad->joystick_ = std::make_unique<Joystick>();
    pad->joystick_->name = name;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = pad->joystick_->name.c_str();
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    pad->joystick_->handle = SDL_JoystickOpen(index);
    if (!pad->joystick_->handle) {
        error = SDL_GetError();
        // With no handle the destructor skips detaching, so the device is removed here.
        SDL_JoystickDetachVirtual(index);
        return nullptr;
    }
    pad->id_ = SDL_JoystickInstanceID(pad->joystick_->handle);
    // A trigger's resting value is the bottom of SDL's range.
    for (int axis : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
        SDL_JoystickSetVirtualAxis(pad->joystick_->handle, axis, SDL_JOYSTICK_AXIS_MIN);
    return pad;
}

VirtualPad::~VirtualPad() {
    if (joystick_ && joystick_->handle) {
        SDL_JoystickClose(joystick_->handle);
        // Device indices shift as pads come and go, so the device is found again by its instance
        // id. The name string is freed after this body, so it outlives the device.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id_) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        }
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool VirtualPad::setButton(std::string_view button, bool down) {
    const int b = padButtonIndex(button);
    if (b < 0) return false;
    return SDL_JoystickSetVirtualButton(joystick_->handle, b, down ? 1 : 0) == 0;
}

bool VirtualPad::setAxis(std::string_view axis, float value) {
    const int a = padAxisIndex(axis);
    // Clamping would let a NaN through to the rounding.
    if (a < 0 || !std::isfinite(value)) return false;
    float raw = 0;
    if (isTriggerAxis(a)) {
        // 0..1 over SDL's whole range: the bottom is at rest.
        raw = SDL_JOYSTICK_AXIS_MIN +
              std::clamp(value, 0.f, 1.f) * (SDL_JOYSTICK_AXIS_MAX - SDL_JOYSTICK_AXIS_MIN);
    } else {
        // 0.5 gives 16383.5, rounded to 16384; -1 would give only -32767, so the next line sets
        // the true bottom, -32768.
        raw = std::clamp(value, -1.f, 1.f) * SDL_JOYSTICK_AXIS_MAX;
        if (value <= -1) raw = SDL_JOYSTICK_AXIS_MIN;
    }
    return SDL_JoystickSetVirtualAxis(joystick_->handle, a, static_cast<Sint16>(std::lround(raw))) == 0;
}

std::string VirtualPad::guid() const {
    SDL_JoystickGUID g = SDL_JoystickGetGUID(joystick_->handle);
    // Mapping files name a make of pad without the checksum of its name that
    // SDL keeps in bytes 2 and 3 (a mapping line with it never matches).
    g.data[2] = g.data[3] = 0;
    char text[64] = {};
    SDL_JoystickGetGUIDString(g, text, sizeof text);
    return text;
}

} // namespace gb
