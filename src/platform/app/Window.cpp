#include "platform/app/Window.h"

#include "platform/app/GameWindow.h"

namespace Engine {

int RunWindowed(const LaunchOptions& options) {
    GameWindow window(options);
    if (!window.Open()) return 1;
    while (window.RunFrame()) {
    }
    if (!options.screenshot.empty() && !window.SaveScreenshot(options.screenshot)) return 1;
    return 0;
}

} // namespace Engine
