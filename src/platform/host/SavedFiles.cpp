#include "platform/host/SavedFiles.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace gb {

void keepSavedFiles() {
#ifdef __EMSCRIPTEN__
    // The page's saved-files.js owns the copy; it coalesces calls that come while one is running.
    EM_ASM({
        if (Module["gatebreakKeepSavedFiles"]) Module["gatebreakKeepSavedFiles"]();
    });
#endif
}

} // namespace gb
