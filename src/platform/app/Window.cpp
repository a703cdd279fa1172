#include "platform/app/Window.h"

#include "platform/app/GameWindow.h"
#include "platform/sdk/Sdk.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine {

int RunWindowed(const LaunchOptions& options) {
    // In the window the player closes an advert; headless it closes itself.
    Sdk::Current().adverts.SetClosesByItself(false);
#ifdef __EMSCRIPTEN__
    // The browser runs the frames from its animation frames, for as long as the page is
    // open: this call does not return, and the window and the caller's session stay.
    static GameWindow page(options);
    if (!page.Open()) return 1;
    emscripten_set_main_loop_arg(
        [](void* window) {
            if (!static_cast<GameWindow*>(window)->RunFrame()) emscripten_cancel_main_loop();
        },
        &page, 0, true);
    return 0;
#else
    GameWindow window(options);
    if (!window.Open()) return 1;
    while (window.RunFrame()) {
    }
    if (!options.screenshot.empty() && !window.SaveScreenshot(options.screenshot)) return 1;
    return 0;
#endif
}

} // namespace Engine
