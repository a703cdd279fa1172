/*
 * Builds a canvas with one button, taps it through a simulated finger and checks both the button's
 * click count and whether the finger counted as started over the interface. The constructor hooks
 * both counters before a tap is made. Each tap then reaches the button and the touch system's tap
 * event, and the tests read the counters.
 */
#include "platform/touch/TouchSimulator.h"
#include "platform/touch/TouchSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "support/EngineTest.h"

namespace {

// A finger on the touch layer reaches the interface first, as a player's does.
class InterfaceFingerTest : public Test::EngineTest {
protected:
    InterfaceFingerTest() {
        Engine::Canvas* canvas = Make("Canvas")->AddComponent<Engine::Canvas>();
        Engine::GameObject* go = Make("Open", canvas->transform());
        auto* rect = go->AddComponent<Engine::UiRect>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetAnchoredPosition({270, 100});
        rect->SetSizeDelta({200, 80});
        go->AddComponent<Engine::UiImage>();
        button = go->AddComponent<Engine::UiButton>();
        button->onClick.AddListener([this] { ++clicks; });
        Engine::TouchSystem::Current().onFingerTap.AddListener(
            [this](Engine::Finger* f) { overInterface.push_back(f->StartedOverGui()); });
        Step();
    }
    Engine::UiButton* button = nullptr;
    int clicks = 0;
    std::vector<bool> overInterface;
};

TEST_F(InterfaceFingerTest, ATapOnAButtonClicksItAndIsMarkedOverTheInterface) {
    Engine::TouchSimulator finger(runtime);
    finger.Tap({270, 100});
    // This point is 500 above the button's position and the button is 80 tall, so the tap misses
    // it. The tap event still fires, which gives the second entry, false.
    finger.Tap({270, 600});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(overInterface, (std::vector<bool>{true, false}));
}

TEST_F(InterfaceFingerTest, ANonInteractableButtonIgnoresTheTap) {
    button->SetInteractable(false);
    Engine::TouchSimulator(runtime).Tap({270, 100});
    EXPECT_EQ(clicks, 0);
}

} // namespace
