// gatebreak: the game binary.

#include "app/CommandLine.h"
#include "app/GameApp.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    std::string error;
    auto options = gb::parseCommandLine(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "gatebreak: %s\n%s", error.c_str(), gb::usageText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(gb::usageText().c_str(), stdout);
        return 0;
    }
    return gb::runGame(*options);
}
