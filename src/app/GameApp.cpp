/*
 * Turns the parsed options into one run of the program. A content check returns its own exit code
 * before any session exists, a browser build hands the options to the page's loop, and elsewhere a
 * session is stepped here until frame() returns false.
 */
#include "app/GameApp.h"

#include "app/BrowserLoop.h"
#include "app/ContentCheck.h"
#include "app/Session.h"
#include "platform/host/Paths.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace gb {

int runGame(const Options& opt) {
    if (opt.validateContent) {
        return runContentValidation(opt.assetsDir.empty() ? defaultAssetsFolder()
                                                          : std::filesystem::path(opt.assetsDir));
    }
    Options o = opt;
#ifdef __EMSCRIPTEN__
    return runInBrowser(std::move(o)); // the page's canvas is the only surface there
#else
    if (o.bench) o.headless = true; // the stress battle measures the headless frame
    Session session(o);
    // A failed start skips finish(); the exit code comes from the session.
    if (!session.start()) return session.exitCode();
    while (session.frame()) {
        if (session.idleSeconds() > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(session.idleSeconds()));
    }
    return session.finish();
#endif
}

} // namespace gb
