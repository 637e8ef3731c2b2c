#pragma once
// Component types by name, so scene files can name them. Each module
// registers its types once at start-up (registerXxxComponents()).

#include "platform/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();
    static ComponentRegistry& instance();

    void add(std::string_view name, Factory f);
    template <class T> void add() {
        add(T::kTypeName, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
    Factory find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::vector<std::pair<std::string, Factory>> entries_;
};

} // namespace gb
