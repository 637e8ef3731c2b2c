#ifdef __EMSCRIPTEN__

#include "app/BrowserLoop.h"

#include "app/Session.h"

#include <emscripten.h>
#include <memory>
#include <optional>
#include <string>

namespace gb {
namespace {

struct BrowserRun {
    Options options;
    std::unique_ptr<Session> session;
    std::string reply; // the last answer handed to the page
};

std::unique_ptr<BrowserRun> g_run;

void browserFrame() {
    if (g_run->session->frame()) return;
    const int code = g_run->session->finish();
    g_run->session.reset();
    emscripten_cancel_main_loop();
    EM_ASM(
        {
            if (Module["onGameEnded"]) Module["onGameEnded"]($0);
        },
        code);
}

} // namespace

int runInBrowser(Options options) {
    g_run = std::make_unique<BrowserRun>();
    g_run->options = std::move(options);
    g_run->session = std::make_unique<Session>(g_run->options);
    if (!g_run->session->start()) {
        const int code = g_run->session->exitCode();
        g_run.reset();
        return code;
    }
    // 0: at the display's rate; the session paces the logic frames itself. Never returns.
    emscripten_set_main_loop(browserFrame, 0, 1);
    return 0;
}

} // namespace gb

// For the page and its tests: the live scene and the saved keys as JSON ("null" before the
// game runs). The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gatebreak_scene_json() {
    using gb::g_run;
    if (!g_run || !g_run->session) return "null";
    g_run->reply = g_run->session->sceneJson();
    return g_run->reply.c_str();
}

// "[x, y]": where a touch lands on the named live object, in page pixels; "null" if none is live.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gatebreak_window_point(const char* path) {
    using gb::g_run;
    if (!g_run || !g_run->session || !path) return "null";
    const std::optional<gb::Vec2> p = g_run->session->windowPointOf(path);
    g_run->reply = p ? "[" + std::to_string(p->x) + ", " + std::to_string(p->y) + "]" : "null";
    return g_run->reply.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* gatebreak_prefs_json() {
    using gb::g_run;
    if (!g_run || !g_run->session) return "null";
    g_run->reply = g_run->session->prefsJson();
    return g_run->reply.c_str();
}

#endif
