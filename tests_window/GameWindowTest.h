#pragma once

#include "platform/app/GameWindow.h"
#include "platform/headless/LaunchOptions.h"
#include "platform/scene/Application.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace Test {

// The game scene in a real window, from a fresh game, stepped at exactly 1/60 s. A test
// opens the window itself and skips when there is no display.
class GameWindowTest : public EngineTest {
protected:
    GameWindowTest() : window(FastOptions()) {
        Engine::Application::Reset();
        runtime.Scenes().LoadScene("Main");
    }

    static Engine::LaunchOptions FastOptions() {
        Engine::LaunchOptions options;
        options.fast = true;
        return options;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(window.RunFrame());
    }

    Engine::GameWindow window;
};

} // namespace Test
