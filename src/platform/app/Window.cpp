#include "platform/app/Window.h"

#include "platform/app/GameWindow.h"
#include "platform/sdk/Sdk.h"

namespace Engine {

int RunWindowed(const LaunchOptions& options) {
    // In the window the player closes an advert; headless it closes itself.
    Sdk::Current().adverts.SetClosesByItself(false);
    GameWindow window(options);
    if (!window.Open()) return 1;
    while (window.RunFrame()) {
    }
    if (!options.screenshot.empty() && !window.SaveScreenshot(options.screenshot)) return 1;
    return 0;
}

} // namespace Engine
