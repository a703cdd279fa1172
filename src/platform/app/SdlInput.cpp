/*
 * Translates one SDL event at a time into finger calls in screen pixels, measured from the bottom
 * left. A new press is first offered to the advert screen, and one it takes never becomes a
 * finger. The held mouse button and the map of touches share one range of ids, and both persist
 * between events, so moves and releases find the finger their press began.
 */
#include "platform/app/SdlInput.h"

#include "platform/input/InputSink.h"
#include "platform/input/Pointer.h"
#include "platform/sdk/AdvertScreen.h"
#include "platform/sdk/Sdk.h"

#include <SDL.h>

namespace Engine {
namespace {
constexpr int MouseFinger = 0;
}

bool SdlInput::IdInUse(int id) const {
    if (mouseDown && id == MouseFinger) return true;
    for (const auto& [sdlId, finger] : touches)
        if (finger == id) return true;
    return false;
}

int SdlInput::FingerFor(std::int64_t touchFinger, bool create) {
    if (auto it = touches.find(touchFinger); it != touches.end()) return it->second;
    // A move or release without a known press, such as one whose press an advert took, gets -1 and
    // Handle drops it.
    if (!create) return -1;
    int id = 0;
    // With ids 0 and 2 held, a new touch gets 1; while the mouse button is down, 0 is skipped.
    while (IdInUse(id))
        ++id;
    touches[touchFinger] = id;
    return id;
}

bool SdlInput::Handle(const SDL_Event& e, const WindowMetrics& metrics) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        const Vector2 at =
            metrics.ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // A press the advert takes leaves mouseDown false, so its release is ignored below. With a
        // press still open the advert is not asked, and the old finger is ended first.
        if (down && !mouseDown &&
            AdvertScreen::TakesPress(Sdk::Current().adverts, metrics.pixels, at))
            return true;
        if (!down && !mouseDown) return true; // a release whose press went to another window
        // A press whose release was lost (the window lost focus) ends before the new one.
        if (mouseDown) DispatchFingerUp(MouseFinger, at);
        mouseDown = down;
        if (down) DispatchFingerDown(MouseFinger, at);
        return true;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        const Vector2 at =
            metrics.ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        if (mouseDown)
            DispatchFingerMove(MouseFinger, at);
        else
            Pointer::Set(at, false);
        return true;
    }
    // SDL measures y from the top, hence the flip: a touch at (0.25, 0.25) in 800 by 600 pixels
    // lands at (200, 450).
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Touch positions come normalised to the window.
        const Vector2 at{e.tfinger.x * metrics.pixels.x, (1.0f - e.tfinger.y) * metrics.pixels.y};
        if (e.type == SDL_FINGERDOWN &&
            AdvertScreen::TakesPress(Sdk::Current().adverts, metrics.pixels, at))
            return true;
        const int id = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) return true;
        if (e.type == SDL_FINGERDOWN)
            DispatchFingerDown(id, at);
        else if (e.type == SDL_FINGERMOTION)
            DispatchFingerMove(id, at);
        else {
            // The id was copied out above, so the entry can go first; the id is then already free
            // when the release is dispatched.
            touches.erase(e.tfinger.fingerId);
            DispatchFingerUp(id, at);
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace Engine
