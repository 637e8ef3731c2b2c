/*
 * Turns SDL's events into the game's own queue of input events. pump drains SDL through translate,
 * which queues what matters with inject, and poll then hands the events out in order. Between
 * events it remembers the held mouse button, the fingers down and each pad's last axis values, so
 * that repeats and unmatched releases are dropped before they reach the queue. Mouse and touches
 * both become pointer events: the mouse is pointer 0, fingers count from 1.
 */
#include "platform/input/Input.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gb {

// Owns the SDL subsystems and the open controllers. Pads are kept by instance id, which stays the
// same while a pad is connected; a device index is only a place in SDL's current list and can
// shift.
struct Input::Devices {
    struct Close {
        void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
    };
    struct Pad {
        SDL_JoystickID id;
        std::unique_ptr<SDL_GameController, Close> controller;
    };
    std::vector<Pad> pads;
    bool started = false;

    Devices() {
        // Hints first: SDL reads them when the subsystems start.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The hint above stops touches from also arriving as mouse events, and this one the
        // reverse, so one press gives one pointer.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // "0" leaves SDL's signal handlers in place, so Ctrl+C in a terminal arrives as SDL_QUIT.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
        started = SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0;
        if (!started) {
            // Without game controllers the keyboard, mouse and touches still work.
            std::fprintf(stderr, "gatebreak: no game controller support: %s\n", SDL_GetError());
            SDL_InitSubSystem(SDL_INIT_EVENTS);
        }
    }
    ~Devices() {
        // Controllers must close while their subsystem still runs; left to the member's own
        // destructor, they would close after the quit below.
        pads.clear();
        SDL_QuitSubSystem(started ? SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER : SDL_INIT_EVENTS);
    }
    // True when the pad was not open before.
    bool open(int deviceIndex) {
        if (!started || !SDL_IsGameController(deviceIndex)) return false;
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
        // The same pad can be offered twice, by SDL's added event and by the rescan in
        // addControllerMappings. Refusing the second keeps it to one connected event.
        for (const Pad& p : pads)
            if (p.id == id) return false;
        SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
        if (!c) return false;
        pads.push_back(Pad{id, std::unique_ptr<SDL_GameController, Close>(c)});
        return true;
    }
    // True only if a pad with this id was open; erasing its entry closes the controller.
    bool close(SDL_JoystickID id) {
        return std::erase_if(pads, [id](const Pad& p) { return p.id == id; }) > 0;
    }
};

Input::Input() : devices_(std::make_unique<Devices>()) {
    queue_.reserve(256);
    padAxes_.reserve(8);
}
// Defaulted here because the unique_ptr to Devices needs the complete type to delete it.
Input::Input(Input&&) noexcept = default;
Input& Input::operator=(Input&&) noexcept = default;
Input::~Input() = default;

void Input::setWindowSize(float width, float height) {
    windowSize_ = {width, height};
}
void Input::setPadsWithoutFocus(bool on) {
    // Unless this hint is "1", SDL ignores pad input while none of the program's windows has
    // focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, on ? "1" : "0");
}
int Input::connectedGamepads() const {
    return static_cast<int>(devices_->pads.size());
}

// Returns how many mappings SDL added, or -1 with the reason in `error`.
int Input::addControllerMappings(const std::filesystem::path& file, std::string& error) {
    if (!devices_->started) {
        error = "no game controller support";
        return -1;
    }
    std::error_code ec;
    // On Linux a folder can be opened like a file, so it is caught here to give a clear message.
    if (std::filesystem::is_directory(file, ec)) {
        error = "is a folder";
        return -1;
    }
    const int added = SDL_GameControllerAddMappingsFromFile(file.string().c_str());
    if (added < 0) {
        error = SDL_GetError();
        return -1;
    }
    // Pads plugged in before their mapping was known are game controllers now.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        padAdded(i);
    return added;
}

void Input::padAdded(int deviceIndex) {
    if (!devices_->open(deviceIndex)) return;
    InputEvent e = InputEvent::of(InputEventType::GamepadConnected);
    // The instance id, not the index, so it matches the id of the later disconnect event.
    e.id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    e.value = static_cast<float>(connectedGamepads());
    inject(e);
}

void Input::padAxis(int pad, int axis, std::int16_t raw) {
    if (axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX) return;
    const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis));
    if (!name) return;
    // Outside the dead zone the travel is rescaled to 0..1, so a small
    // drift at rest reads 0 and a full push still reads 1.
    const float v = std::clamp(raw / 32767.f, -1.f, 1.f);
    // The cap at 0.95 keeps the divisor below at 0.05 or more.
    const float zone = std::clamp(deadZone_, 0.f, 0.95f);
    // With a zone of 0.2, half travel gives (0.5 - 0.2) / 0.8 = 0.375.
    const float mag = std::abs(v) <= zone ? 0.f : (std::abs(v) - zone) / (1 - zone);
    // Adding 0 turns the -0 that copysign gives for a small negative drift into plain 0.
    const float value = std::copysign(mag, v) + 0.f;
    auto it =
        std::find_if(padAxes_.begin(), padAxes_.end(), [pad](const PadAxes& a) { return a.pad == pad; });
    if (it == padAxes_.end()) it = padAxes_.insert(padAxes_.end(), PadAxes{pad, {}});
    float& last = it->value[static_cast<std::size_t>(axis)];
    // Only changes are queued. A new pad's axes start at 0, so jitter inside the dead zone queues
    // nothing.
    if (value == last) return;
    last = value;
    // One value serves all pads: the left stick that changed last sets it.
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) stick_ = value;
    inject(InputEvent::padAxis(pad, name, value));
}

void Input::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        translate(&e);
}

void Input::inject(const InputEvent& event) {
    // Set as soon as the event is queued, before anyone polls it.
    if (event.type == InputEventType::Quit) quit_ = true;
    queue_.push_back(event);
}

// Reading moves an index instead of erasing from the front; the queue is emptied only once
// everything has been read. Call it until it returns false, or events already read stay in the
// queue.
bool Input::poll(InputEvent& out) {
    if (next_ >= queue_.size()) {
        queue_.clear();
        next_ = 0;
        return false;
    }
    out = queue_[next_++];
    return true;
}

// Gives a new finger its pointer number, or 0 when it is already down or no slot is free.
int Input::fingerDown(std::int64_t touch, std::int64_t finger) {
    if (fingerId(touch, finger, false) != 0) return 0; // already down
    int id = 1;
    // Finds the lowest number not in use: with 1 and 3 down, the next finger is 2. The search ends
    // because each slot holds just one number.
    for (;; ++id) {
        bool taken = false;
        for (const Finger& f : fingers_)
            taken = taken || f.id == id;
        if (!taken) break;
    }
    for (Finger& f : fingers_) {
        // Number 0 marks a free slot, which is why fingers start at 1.
        if (f.id == 0) {
            f = Finger{touch, finger, id};
            return id;
        }
    }
    return 0; // more fingers than we follow
}

int Input::fingerId(std::int64_t touch, std::int64_t finger, bool release) {
    for (Finger& f : fingers_) {
        if (f.id != 0 && f.touch == touch && f.finger == finger) {
            // Copied first, since releasing clears the slot and frees the number for the next
            // finger.
            const int id = f.id;
            if (release) f = Finger{};
            return id;
        }
    }
    return 0;
}

// SDL gives finger positions as fractions of the window: (0.5, 0.25) in an 800 x 600 window is
// (400, 150). Without a usable window from the event, the last known size is used.
Vec2 Input::fingerPosition(float nx, float ny, std::uint32_t windowId) const {
    Vec2 size = windowSize_;
    if (SDL_Window* w = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        if (ww > 0 && wh > 0) size = {static_cast<float>(ww), static_cast<float>(wh)};
    }
    return {nx * size.x, ny * size.y};
}

// `raw` must point to an SDL_Event.
void Input::translate(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    using T = InputEventType;
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        inject(InputEvent::of(T::Quit));
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        inject(InputEvent::of(T::FocusLost));
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        inject(InputEvent::of(T::FocusGained));
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            inject(InputEvent::of(T::FocusLost));
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            inject(InputEvent::of(T::FocusGained));
        } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            windowSize_ = {static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)};
            InputEvent r = InputEvent::of(T::Resized);
            r.size = windowSize_;
            inject(r);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        if (down == mouseHeld_) break; // no up without a down, no second down
        mouseHeld_ = down;
        inject(InputEvent::pointer(down ? T::PointerDown : T::PointerUp, 0,
                                   {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
        break;
    }
    case SDL_MOUSEMOTION:
        // Movement counts only while the left button is held, so hovering queues nothing.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) break;
        inject(InputEvent::pointer(T::PointerMove, 0,
                                   {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
        break;
    case SDL_FINGERDOWN: {
        const int id = fingerDown(e.tfinger.touchId, e.tfinger.fingerId);
        // A finger refused here has no slot, so its later moves and release are ignored too.
        if (id != 0) {
            inject(InputEvent::pointer(T::PointerDown, id,
                                       fingerPosition(e.tfinger.x, e.tfinger.y, e.tfinger.windowID)));
        }
        break;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const bool up = e.type == SDL_FINGERUP;
        const int id = fingerId(e.tfinger.touchId, e.tfinger.fingerId, up);
        if (id != 0) {
            inject(InputEvent::pointer(up ? T::PointerUp : T::PointerMove, id,
                                       fingerPosition(e.tfinger.x, e.tfinger.y, e.tfinger.windowID)));
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key gives one down event, not a stream of them.
        if (e.key.repeat) break;
        const char* name = SDL_GetKeyName(e.key.keysym.sym);
        if (!name || !*name) break;
        inject(InputEvent::key(e.type == SDL_KEYDOWN, name));
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device `which` is a device index; for a removed one, below, it is the
        // instance id.
        padAdded(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (devices_->close(e.cdevice.which)) {
            // Drops the remembered axis values along with the pad, so the list does not grow as
            // pads come and go.
            std::erase_if(padAxes_, [&](const PadAxes& a) { return a.pad == e.cdevice.which; });
            InputEvent r = InputEvent::of(T::GamepadDisconnected);
            r.id = e.cdevice.which;
            // Counted after the removal, so unplugging the last pad reports 0.
            r.value = static_cast<float>(connectedGamepads());
            inject(r);
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const char* name =
            SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
        if (!name) break;
        inject(InputEvent::padButton(e.type == SDL_CONTROLLERBUTTONDOWN, e.cbutton.which, name));
        break;
    }
    case SDL_CONTROLLERAXISMOTION:
        padAxis(e.caxis.which, e.caxis.axis, e.caxis.value);
        break;
    default:
        break;
    }
}

} // namespace gb
