/*
 * Holds the constant table of controls and looks rows up by action or by name. Lookup by action is
 * a plain array index, so the rows must stand in the order of Action, which is checked at compile
 * time.
 */
#include "heroes/controls/KeyBindings.h"

namespace gb {
namespace {

using A = Action;

constexpr std::array<KeyBinding, kActionCount> kBindings = {{
    {A::RunLeft, "RunLeft", {"a", "left"}, {"dpleft"}, {"leftx", -1}, "A", "\u25C0"},
    {A::RunRight, "RunRight", {"d", "right"}, {"dpright"}, {"leftx", +1}, "D", "\u25B6"},
    {A::Attack, "Attack", {"j"}, {"x"}, {}, "J", "X"},
    {A::Skill1, "Skill1", {"k"}, {"b"}, {}, "K", "B"},
    {A::Skill2, "Skill2", {"l"}, {"y"}, {}, "L", "Y"},
    {A::Skill3, "Skill3", {"i"}, {"rightshoulder"}, {}, "I", "RB"},
    {A::Jump, "Jump", {"space"}, {"a"}, {}, "Space", "A"},
    {A::Pause, "Pause", {"escape"}, {"start"}, {}, "Esc", "Start"},
    {A::MenuUp, "MenuUp", {"up", "w"}, {"dpup"}, {"lefty", -1}, "\u2191", "\u25B2"},
    {A::MenuDown, "MenuDown", {"down", "s"}, {"dpdown"}, {"lefty", +1}, "\u2193", "\u25BC"},
    {A::MenuLeft, "MenuLeft", {"left", "a"}, {"dpleft"}, {"leftx", -1}, "\u2190", "\u25C0"},
    {A::MenuRight, "MenuRight", {"right", "d"}, {"dpright"}, {"leftx", +1}, "\u2192", "\u25B6"},
    {A::MenuPress, "MenuPress", {"return", "keypad enter", "space"}, {"a"}, {}, "Enter", "A"},
    {A::MenuBack, "MenuBack", {"escape", "backspace"}, {"b"}, {}, "Esc", "B"},
}};

// The table is indexed by Action.
constexpr bool inOrder() {
    for (std::size_t i = 0; i < kBindings.size(); ++i)
        if (static_cast<std::size_t>(kBindings[i].action) != i) return false;
    return true;
}
// A forgotten row fails here too: the array's last place would be zero-filled, with action 0
// (RunLeft) where 13 is expected.
static_assert(inOrder());

} // namespace

std::span<const KeyBinding> keyBindings() {
    return kBindings;
}

const KeyBinding& bindingOf(Action a) {
    // No range check: the argument must be a real Action value, 0 to 13.
    return kBindings[static_cast<std::size_t>(a)];
}

// Names match exactly, case included: "Jump" is found, "jump" gives nullopt.
std::optional<Action> actionNamed(std::string_view name) {
    for (const KeyBinding& b : kBindings)
        if (b.name == name) return b.action;
    return std::nullopt;
}

} // namespace gb
