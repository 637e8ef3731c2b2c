#pragma once
// The browser's main loop: the page calls the frame function once per display refresh, so the
// session lives on the heap and main() returns to the page at once.

#include "app/CommandLine.h"

namespace gb {

#ifdef __EMSCRIPTEN__
// Starts the session and hands its frames to the browser; returns only when start-up failed.
int runInBrowser(Options options);
#endif

} // namespace gb
