#pragma once
// Which keys and gamepad controls do what: one table that the battle and the
// menus read; nothing else spells a key. Keys and pad buttons carry SDL's
// names in lower case (keys "a", "left", "space", "escape", "return"; pad
// buttons "x", "dpright", "rightshoulder", "start"), a pad axis its name and
// the side of it that counts ("leftx" -1 is the stick pushed left). The
// labels are what the screen shows beside an on-screen button.
//
// The battle and the menus each use their own set of actions, so one key
// may serve in both (Esc pauses a battle and backs out of a menu).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace gb {

enum class Action : std::uint8_t {
    RunLeft,
    RunRight,
    Attack,
    Skill1,
    Skill2,
    Skill3,
    Jump,
    Pause,
    MenuUp,
    MenuDown,
    MenuLeft,
    MenuRight,
    MenuPress,
    MenuBack,
};
inline constexpr std::size_t kActionCount = 14;

struct PadAxisBinding {
    std::string_view axis; // empty: none
    int side = 0;          // -1 or +1
};

struct KeyBinding {
    Action action;
    std::string_view name; // as scene files name the action: "Attack", "Skill1", ...
    std::array<std::string_view, 3> keys;
    std::array<std::string_view, 2> padButtons;
    PadAxisBinding padAxis;
    std::string_view keyLabel; // what the hint beside the button shows
    std::string_view padLabel;
};

// Every action's binding, in the order of Action.
std::span<const KeyBinding> keyBindings();
const KeyBinding& bindingOf(Action a);
std::optional<Action> actionNamed(std::string_view name);

inline constexpr std::array<Action, 8> kBattleActions = {
    Action::RunLeft, Action::RunRight, Action::Attack, Action::Skill1,
    Action::Skill2,  Action::Skill3,   Action::Jump,   Action::Pause,
};
inline constexpr std::array<Action, 6> kMenuActions = {
    Action::MenuUp,    Action::MenuDown,  Action::MenuLeft,
    Action::MenuRight, Action::MenuPress, Action::MenuBack,
};

} // namespace gb
