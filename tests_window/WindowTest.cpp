#include <SDL.h>

#include <set>

#include "platform/app/GameWindow.h"
#include "platform/app/Window.h"
#include "platform/camera/Camera.h"
#include "platform/image/Png.h"
#include "platform/scene/Application.h"
#include "platform/ui/UiRect.h"
#include "presentation/demo/DemoController.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using Engine::Image;
using Engine::Vector3;
using Zarel::Demo::DemoController;
using Zarel::Demo::DemoFlap;

// The demo scene in a real window, stepped at exactly 1/60 s.
class WindowTest : public Test::EngineTest {
protected:
    WindowTest() : window(FastOptions()) {
        Engine::Application::Reset();
        runtime.Scenes().LoadScene("Demo");
    }
    ~WindowTest() override { Engine::SetInputSink(nullptr); }

    static Engine::LaunchOptions FastOptions() {
        Engine::LaunchOptions options;
        options.fast = true;
        return options;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(window.RunFrame());
    }

    DemoController* Controller() { return runtime.FindObjectsOfType<DemoController>().front(); }
    DemoFlap* Flap(const std::string& name) {
        for (DemoFlap* f : Controller()->Flaps())
            if (f->gameObject()->Name() == name) return f;
        return nullptr;
    }

    // A world point in the window's own (top-left) coordinates, as SDL reports the mouse.
    SDL_Point WindowPointOf(const Vector3& world) {
        const Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(world);
        const Engine::WindowMetrics& m = window.Metrics();
        return {static_cast<int>(screen.x * m.points.x / m.pixels.x),
                static_cast<int>(m.points.y - screen.y * m.points.y / m.pixels.y)};
    }

    void Click(SDL_Point at) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = window.WindowId();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = at.x;
            e.button.y = at.y;
            SDL_PushEvent(&e);
            Frames(1);
        }
    }

    static const std::uint8_t* At(const Image& image, float fx, float fy) {
        return image.Pixel(static_cast<int>(fx * static_cast<float>(image.width - 1)),
                           static_cast<int>(fy * static_cast<float>(image.height - 1)));
    }

    Engine::GameWindow window;
};

#define OPEN_OR_SKIP()                                                                             \
    if (!window.Open()) GTEST_SKIP() << "no display for the window"

TEST_F(WindowTest, TheStartScreenShowsTheCardboardBoxAgainstTheSky) {
    OPEN_OR_SKIP();
    Frames(10);
    Testing::TempFolder folder;
    ASSERT_TRUE(window.SaveScreenshot(folder.Path() / "start.png"));
    const auto shot = Engine::ReadPng(folder.Path() / "start.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, static_cast<int>(window.Metrics().pixels.x));
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < shot->rgba.size(); i += 4 * 7)
        colours.insert(static_cast<std::uint32_t>(shot->rgba[i]) << 16 | shot->rgba[i + 1] << 8 | shot->rgba[i + 2]);
    EXPECT_GT(colours.size(), 500u) << "a lit, shaded scene, not a blank or single-colour frame";

    // The middle of the box's front wall is warm cardboard; the sky above the scene is blue.
    const Vector3 front = Vector3(0, 0.35f, -0.45f);
    const SDL_Point p = WindowPointOf(front);
    const std::uint8_t* box = shot->Pixel(p.x * shot->width / static_cast<int>(window.Metrics().points.x),
                                          p.y * shot->height / static_cast<int>(window.Metrics().points.y));
    EXPECT_GT(box[0], box[1]);
    EXPECT_GT(box[1], box[2]);
    EXPECT_GT(box[0] - box[2], 60) << "orange-brown";
    const std::uint8_t* sky = At(*shot, 0.05f, 0.02f);
    EXPECT_GT(sky[2], sky[0] + 30) << "blue";
    EXPECT_GT(window.Stats().visibleRenderers, 10u);
    EXPECT_GT(window.Stats().interfaceDrawCalls, 0u);
}

TEST_F(WindowTest, AMouseClickOnAFlapFoldsItOpen) {
    OPEN_OR_SKIP();
    Frames(2);
    DemoFlap* front = Flap("FrontFlap");
    ASSERT_NE(front, nullptr);
    const Image before = window.Capture();
    Click(WindowPointOf(front->Mesh()->WorldBounds().center));
    EXPECT_TRUE(front->IsFolding() || front->IsOpen());
    Frames(30);
    EXPECT_TRUE(front->IsOpen());
    EXPECT_FALSE(Flap("LeftFlap")->IsOpen());
    const Image after = window.Capture();
    std::size_t changed = 0;
    for (std::size_t i = 0; i < after.rgba.size(); i += 4)
        if (std::abs(after.rgba[i] - before.rgba[i]) > 24) ++changed;
    EXPECT_GT(changed, after.rgba.size() / 4 / 50) << "the open flap shows on screen";
}

TEST_F(WindowTest, TheOpenButtonIsClickedThroughTheInterface) {
    OPEN_OR_SKIP();
    Frames(2);
    const auto* button = Controller()->transform()->Find("Interface/OpenButton");
    ASSERT_NE(button, nullptr);
    const Engine::Vector2 centre = button->gameObject()->GetComponent<Engine::UiRect>()->ScreenRect().Center();
    const Engine::WindowMetrics& m = window.Metrics();
    Click({static_cast<int>(centre.x * m.points.x / m.pixels.x), static_cast<int>(m.points.y - centre.y * m.points.y / m.pixels.y)});
    Frames(45);
    for (const DemoFlap* f : Controller()->Flaps()) EXPECT_TRUE(f->IsOpen()) << f->gameObject()->Name();
}

TEST_F(WindowTest, TheFrameLimitEndsTheRunAndTellsTheGameItQuits) {
    int quits = 0;
    Engine::Application::OnQuit().AddListener([&] { ++quits; });
    Engine::LaunchOptions options = FastOptions();
    options.frames = 5;
    Engine::GameWindow limited(options);
    if (!limited.Open()) GTEST_SKIP() << "no display for the window";
    int frames = 0;
    while (limited.RunFrame()) ++frames;
    EXPECT_EQ(frames, 4) << "the fifth frame runs and ends the run";
    EXPECT_EQ(limited.Frame(), 5);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(limited.RunFrame());
    EXPECT_EQ(quits, 1);
}

TEST_F(WindowTest, RunWindowedWritesTheScreenshotAfterTheLastFrame) {
    Testing::TempFolder folder;
    Engine::LaunchOptions options = FastOptions();
    options.frames = 3;
    options.screenshot = (folder.Path() / "shot.png").string();
    options.taps.push_back({270, 425, 0});
    {
        // Probe for a display first, so that a machine without one skips instead of failing.
        Engine::GameWindow probe(FastOptions());
        if (!probe.Open()) GTEST_SKIP() << "no display for the window";
    }
    ASSERT_EQ(Engine::RunWindowed(options), 0);
    const auto shot = Engine::ReadPng(options.screenshot);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->height, 960);
}

} // namespace
