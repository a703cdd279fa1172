#include "platform/app/Window.h"
#include "platform/headless/LaunchOptions.h"
#include "platform/scene/FrameTimes.h"
#include "session/GameSession.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include "bot/TapHint.h"
#include "platform/camera/Screen.h"

// The browser page asks where a player would tap next (bot/TapHint.h): axis 0 answers x
// from the canvas's left, axis 1 y from its top, as parts of its size; -1 when nothing
// waits for a tap.
extern "C" __attribute__((used)) double boxwright_tap_hint(int axis) {
    const auto point = Zarel::NextTapHint();
    if (!point || Engine::Screen::Width() <= 0 || Engine::Screen::Height() <= 0) return -1;
    return axis == 0 ? point->x / Engine::Screen::Width()
                     : 1.0 - point->y / Engine::Screen::Height();
}
#endif

namespace {

int Run(const Engine::LaunchOptions& options) {
    if (options.headless) return Zarel::RunHeadless(options);
#ifdef __EMSCRIPTEN__
    // In the browser the frames run after this call stack is gone (RunWindowed hands the
    // loop to the page and does not come back): the session lives as long as the page.
    static Zarel::GameSession session(options);
#else
    Zarel::GameSession session(options);
#endif
    // A session that cannot start shows why in the window, then the run fails.
    const bool started = session.Begin();
    const int status = Engine::RunWindowed(options);
    session.End();
    return started ? session.ExitStatus(status) : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const Engine::ParsedOptions parsed = Engine::ParseLaunchOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "boxwright: %s\n%s\n", parsed.error.c_str(), Engine::LaunchUsage());
        return 2;
    }
    if (parsed.help) {
        std::printf("%s\n\n%s", Engine::LaunchUsage(), Engine::LaunchHelp());
        return 0;
    }
    if (parsed.version) {
        std::printf("boxwright %s\n", BOXWRIGHT_VERSION);
        return 0;
    }
    Engine::FrameTimes times;
    std::optional<Engine::FrameTimes::Scope> recording;
    if (parsed.options.stats) recording.emplace(times);
    const int status = Run(parsed.options);
    if (parsed.options.stats) std::fputs(times.Report().c_str(), stdout);
    return status;
}
