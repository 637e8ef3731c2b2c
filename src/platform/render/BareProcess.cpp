/*
 * Measures the memory of a minimal SDL GL program: a forked child renders 60 frames and sends its
 * peak resident size back through a pipe as one raw long. The parent blocks until the child has
 * written or exited, then reaps it. A negative or short result becomes nullopt, which is also the
 * answer on platforms other than native Linux.
 */
#include "platform/render/BareProcess.h"

#include "platform/host/ProcessMemory.h"

#include <SDL.h>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace gb {
namespace {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// The child: SDL's offscreen video driver and GL renderer, as a headless game opens them, and a
// second of frames (60) that do nothing but clear and fill the screen.
long runBareProcess() {
    // Override priority makes both hints win over environment variables that name another driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return -1;
    SDL_Window* w = SDL_CreateWindow("bare", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!r) return -1;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (int frame = 0; frame < 60; ++frame) {
        SDL_SetRenderDrawColor(r, 20, 16, 30, 255);
        SDL_RenderClear(r);
        SDL_SetRenderDrawColor(r, 96, 96, 96, 128);
        SDL_RenderFillRect(r, nullptr);
        // Reading one pixel back makes SDL submit the queued drawing and wait for it, so each
        // frame is really rendered.
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        SDL_RenderPresent(r);
    }
    const long peak = peakResidentKb().value_or(-1);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return peak;
}
#endif

} // namespace

std::optional<long> bareGlProcessPeakKb() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(fds[0]);
        const long peak = runBareProcess();
        const ssize_t written = write(fds[1], &peak, sizeof peak);
        // _exit skips the exit handlers and stdio buffers inherited from the parent.
        _exit(written == static_cast<ssize_t>(sizeof peak) ? 0 : 1);
    }
    // While the parent held its own write end open, read would never see end of file if the child
    // died without writing.
    close(fds[1]);
    long peak = -1;
    const ssize_t got = read(fds[0], &peak, sizeof peak);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got != static_cast<ssize_t>(sizeof peak) || peak < 0) return std::nullopt;
    return peak;
#else
    return std::nullopt;
#endif
}

} // namespace gb
