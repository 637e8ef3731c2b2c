#include "app/PrefsDump.h"

#include "data/profile/ProfileKeys.h"
#include "platform/prefs/PrefStore.h"

#include <nlohmann/json.hpp>

namespace gb {

std::string prefsDumpText(const PrefStore& store) {
    // The keys in the order of the key table, then any others.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [key, value] : profile::dumpEntries(store)) {
        if (const int* i = std::get_if<int>(&value)) {
            j[key] = *i;
        } else {
            j[key] = std::get<std::string>(value);
        }
    }
    return j.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace gb
