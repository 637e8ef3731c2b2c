#pragma once
// References by name to object templates and sprites, as scene files hold them.

#include <string>

namespace gb {

struct TemplateRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

struct SpriteRef {
    std::string name;
    // Filled by the drawing module on first use.
    mutable const void* resolved = nullptr;
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const SpriteRef& o) const { return name == o.name; }
};

} // namespace gb
