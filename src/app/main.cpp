// gatebreak: the game binary.

#include "app/CommandLine.h"
#include "app/GameApp.h"

#include <cstdio>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Large blocks (textures, pictures being read) always get pages of their own, handed back
    // when freed: by default the threshold rises with every such block freed, and later ones are
    // carved from the heap, which keeps the memory after the art of a scene left is let go.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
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
