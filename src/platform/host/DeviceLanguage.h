#pragma once
// The device's system language, as a lower-case ISO 639 code ("vi", "en",
// "fr"...), or "" when the system names none. A run may override it (--lang).

#include <string>
#include <string_view>

namespace gb {

std::string systemLanguage();
void overrideDeviceLanguage(std::string_view code);
// The override if set, else the system language.
const std::string& deviceLanguage();

} // namespace gb
