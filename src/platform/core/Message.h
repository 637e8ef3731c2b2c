#pragma once
// The argument of a named message or a widget action: nothing, a number or a text.

#include <string>
#include <variant>

namespace gb {

using MessageArg = std::variant<std::monostate, int, float, std::string>;

inline int argInt(const MessageArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    return 0;
}

} // namespace gb
