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
    if (parsed.options.headless) return Zarel::RunHeadless(parsed.options);
    Zarel::GameSession session(parsed.options);
    if (!session.Begin()) return 1;
    const int status = Engine::RunWindowed(parsed.options);
    session.End();
    return status;
}
