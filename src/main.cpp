#include "platform/app/Window.h"
#include "platform/headless/LaunchOptions.h"
#include "platform/scene/FrameTimes.h"
#include "session/GameSession.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

int Run(const Engine::LaunchOptions& options) {
    if (options.headless) return Zarel::RunHeadless(options);
    Zarel::GameSession session(options);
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
