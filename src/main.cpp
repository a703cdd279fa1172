#include "platform/app/Window.h"
#include "platform/headless/LaunchOptions.h"
#include "session/GameSession.h"

#include <cstdio>
#include <string>
#include <vector>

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
    if (parsed.options.headless) return Zarel::RunHeadless(parsed.options);
    Zarel::GameSession session(parsed.options);
    // A session that cannot start shows why in the window, then the run fails.
    const bool started = session.Begin();
    const int status = Engine::RunWindowed(parsed.options);
    session.End();
    return started ? session.ExitStatus(status) : 1;
}
