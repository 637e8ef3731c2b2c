#include "app/PrefsDump.h"

#include "platform/prefs/PrefStore.h"

#include <nlohmann/json.hpp>

namespace gb {

std::string prefsDumpText(const PrefStore& store) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, value] : store.entries()) {
        if (const int* i = std::get_if<int>(&value))
            j[key] = *i;
        else
            j[key] = std::get<std::string>(value);
    }
    return j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace gb
