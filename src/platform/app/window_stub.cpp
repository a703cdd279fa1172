#include <cstdio>

#include "platform/app/Window.h"

// Stands in until the SDL application arrives.
int Engine::RunWindowed(const LaunchOptions&) {
    std::fprintf(stderr, "boxwright: no display: the window is not available in this build; try --headless\n");
    return 1;
}
