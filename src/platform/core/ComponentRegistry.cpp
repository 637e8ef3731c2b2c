/*
 * Maps component names to the functions that make them, in one process-wide list that is searched
 * from front to back.
 */
#include "platform/core/ComponentRegistry.h"

namespace gb {

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry r;
    return r;
}

void ComponentRegistry::add(std::string_view name, Factory f) {
    for (auto& [n, factory] : entries_) {
        if (n == name) {
            // A name added again takes the new factory in its old place, so names() lists it once.
            factory = f;
            return;
        }
    }
    entries_.emplace_back(std::string(name), f);
}

ComponentRegistry::Factory ComponentRegistry::find(std::string_view name) const {
    for (const auto& [n, f] : entries_)
        if (n == name) return f;
    return nullptr;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [n, f] : entries_)
        out.push_back(n);
    return out;
}

} // namespace gb
