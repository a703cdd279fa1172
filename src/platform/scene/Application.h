#pragma once

#include "platform/event/Event.h"

#include <string>

namespace Engine {

// The application's life as the game sees it: pause and quit notifications (the
// game writes its save on both) and the player's request to quit.
class Application {
public:
    static Event<bool>& OnPause() { return pause; }
    static Event<>& OnQuit() { return quit; }

    static void NotifyPause(bool paused) { pause.Invoke(paused); }
    // Runs the quit handlers once; later calls do nothing.
    static void NotifyQuit() {
        if (quitNotified) return;
        quitNotified = true;
        quit.Invoke();
    }
    static void RequestQuit() { quitRequested = true; }
    // The game cannot go on: remembers the first reason and asks to quit; the run then
    // ends with a failing exit status.
    static void Fail(std::string reason) {
        if (failure.empty()) failure = std::move(reason);
        quitRequested = true;
    }
    static bool Failed() { return !failure.empty(); }
    static const std::string& Failure() { return failure; }
    static bool QuitRequested() { return quitRequested; }
    // Forgets every handler and flag; a new game (or test) starts from here.
    static void Reset() {
        pause.RemoveAllListeners();
        quit.RemoveAllListeners();
        quitRequested = false;
        quitNotified = false;
        failure.clear();
    }

private:
    static inline Event<bool> pause;
    static inline Event<> quit;
    static inline bool quitRequested = false;
    static inline bool quitNotified = false;
    static inline std::string failure;
};

} // namespace Engine
