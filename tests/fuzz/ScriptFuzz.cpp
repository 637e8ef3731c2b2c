// Input scripts: the parser.

#include "app/ScriptPlayer.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gb::ScriptError error;
    const auto commands = gb::parseScript(std::string(gb::fuzz::text(data, size)), error);
    if (!commands && error.message.empty()) __builtin_trap(); // a refusal always says why
    return 0;
}
