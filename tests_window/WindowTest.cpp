/*
 * Drives the game in a real window and checks both its state and the pixels it draws. The fixture
 * turns world or screen positions into window points, pushes SDL mouse events there and steps
 * frames so the game can react; tests then read the level, the box or a captured image. Tests skip
 * when no display can be opened. The window must be open before a helper uses its metrics, and the
 * box must have been brought in through the open button before its flaps are clicked. The last two
 * tests run windows of their own to check how a run ends.
 */
#include "platform/app/Window.h"

#include "GameWindowTest.h"
#include "box/Box.h"
#include "box/BoxPart.h"
#include "box/BoxSideBase.h"
#include "box/BoxSolver.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "platform/app/GameWindow.h"
#include "platform/camera/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/image/Png.h"
#include "platform/scene/Application.h"
#include "platform/touch/TouchSimulator.h"
#include "platform/ui/UiRect.h"
#include "support/TempFolder.h"
#include "ui/BuildSubPanel.h"
#include "ui/IngamePanel.h"
#include "ui/ZarelButton.h"

#include <SDL.h>
#include <optional>
#include <set>

namespace {

using Engine::Image;
using Engine::Vector3;

// The level of a fresh game in the window, clicked as the player would.
class WindowTest : public Test::GameWindowTest {
protected:
    // Relies on the fixture's constructor having loaded the scene; neither pointer is checked
    // here.
    Zarel::Level& TheLevel() { return *Zarel::LevelMode::Current()->Level(); }
    Zarel::Base::ZarelButton* OpenButton() {
        return Zarel::LevelMode::Current()
            ->IngamePanel()
            ->GetSubPanel<Zarel::BuildSubPanel>()
            ->OpenBtn();
    }

    // A screen point (pixels from the bottom-left) in the window's own top-left points,
    // as SDL reports the mouse.
    SDL_Point WindowPointOf(const Engine::Vector2& screen) {
        // Pixels are scaled to points and y is flipped. With 540x960 points over 1080x1920 pixels,
        // screen (540, 480) gives x = 540 * 540 / 1080 = 270 and y = 960 - 480 * 960 / 1920 = 720.
        const Engine::WindowMetrics& m = window.Metrics();
        return {static_cast<int>(screen.x * m.points.x / m.pixels.x),
                static_cast<int>(m.points.y - screen.y * m.points.y / m.pixels.y)};
    }
    SDL_Point WindowPointOf(const Vector3& world) {
        const Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(world);
        return WindowPointOf(Engine::Vector2(screen.x, screen.y));
    }

    // Press and release each get a frame of their own, so the game sees the button held for one
    // frame before it is let go. A click therefore costs two frames.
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

    // A failed ASSERT leaves only this helper, not the test that called it.
    void ClickOpen() {
        Zarel::Base::ZarelButton* open = OpenButton();
        ASSERT_TRUE(open && open->gameObject()->ActiveInHierarchy());
        Click(WindowPointOf(open->GetComponent<Engine::UiRect>()->ScreenRect().Center()));
        // Waits at most 120 frames, two seconds of game time, and stops as soon as the box is
        // playable.
        for (int frame = 0; frame < 120 && !TheLevel().IsBoxPlayable(); ++frame)
            Frames(1);
        ASSERT_TRUE(TheLevel().IsBoxPlayable());
        Frames(60); // the puzzle camera arrives
    }

    // Scales by the image's own size, so it works whether or not the image has more pixels than
    // the window has points: in a 1080 wide image of a 540 point window, x = 270 reads column 540.
    // The point must lie inside the window.
    const std::uint8_t* PixelAt(const Image& image, SDL_Point point) {
        const Engine::WindowMetrics& m = window.Metrics();
        return image.Pixel(static_cast<int>(static_cast<float>(point.x) *
                                            static_cast<float>(image.width) / m.points.x),
                           static_cast<int>(static_cast<float>(point.y) *
                                            static_cast<float>(image.height) / m.points.y));
    }
};

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave only the helper and the test would run on.
#define OPEN_OR_SKIP()                                                                             \
    if (!window.Open()) GTEST_SKIP() << "no display for the window"

TEST_F(WindowTest, TheStartScreenShowsTheNextBoxInTheMiddleAndTheOpenButton) {
    OPEN_OR_SKIP();
    Frames(10);
    Testing::TempFolder folder;
    ASSERT_TRUE(window.SaveScreenshot(folder.Path() / "start.png"));
    const auto shot = Engine::ReadPng(folder.Path() / "start.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, static_cast<int>(window.Metrics().pixels.x));
    std::set<std::uint32_t> colours;
    // Samples every seventh pixel, at four bytes each, and packs red, green and blue into one
    // number so the set counts distinct colours.
    for (std::size_t i = 0; i < shot->rgba.size(); i += 4 * 7)
        colours.insert(static_cast<std::uint32_t>(shot->rgba[i]) << 16 | shot->rgba[i + 1] << 8 |
                       shot->rgba[i + 2]);
    EXPECT_GT(colours.size(), 500u) << "a lit, shaded scene, not a blank or single-colour frame";

    // The front wall of the first box in the queue stands in the middle of the screen,
    // in the shade against the bright floor before it; the open button below is green.
    Zarel::Box* next = TheLevel().PeekBoxQueue();
    ASSERT_NE(next, nullptr);
    Engine::BoundsBuilder all;
    for (const auto* r : next->GetComponentsInChildren<Engine::MeshRenderer>())
        all.Add(r->WorldBounds());
    const Engine::Bounds bounds = all.Result();
    // A point on the face with the smallest z, at 0.6 of the centre's height: a centre at y = 0.5
    // gives 0.3.
    const SDL_Point front =
        WindowPointOf(Vector3(bounds.center.x, bounds.center.y * 0.6f, bounds.Min().z));
    EXPECT_NEAR(front.x, window.Metrics().points.x / 2, window.Metrics().points.x * 0.1f);
    const std::uint8_t* wall = PixelAt(*shot, front);
    const std::uint8_t* floor =
        PixelAt(*shot, WindowPointOf(Vector3(bounds.center.x, 0, bounds.Min().z - 0.5f)));
    // The channels are summed as ints, so the bytes cannot wrap; 60 is an average lead of 20 per
    // channel.
    EXPECT_GT(floor[0] + floor[1] + floor[2], wall[0] + wall[1] + wall[2] + 60);
    // Beside the label, inside the pill.
    const Engine::Rect pill = OpenButton()->GetComponent<Engine::UiRect>()->ScreenRect();
    const std::uint8_t* button = PixelAt(
        *shot, WindowPointOf(Engine::Vector2(pill.x + pill.width * 0.12f, pill.Center().y)));
    EXPECT_GT(button[1], button[0] + 40) << "green";
    EXPECT_GT(window.Stats().visibleRenderers, 10u);
    EXPECT_GT(window.Stats().interfaceDrawCalls, 0u);
}

TEST_F(WindowTest, TheOpenButtonIsClickedThroughTheInterfaceAndBringsTheBoxToTheMiddle) {
    OPEN_OR_SKIP();
    Frames(2);
    ClickOpen();
    Zarel::Box* box = TheLevel().CurrentBox();
    ASSERT_NE(box, nullptr);
    // The opened box rests at the world origin, which the camera must then show near the middle of
    // the screen.
    EXPECT_NEAR(glm::length(box->transform()->Position()), 0, 1e-3f);
    const SDL_Point centre = WindowPointOf(box->transform()->Position());
    EXPECT_NEAR(centre.x, window.Metrics().points.x / 2, window.Metrics().points.x * 0.05f);
    EXPECT_FALSE(OpenButton()->gameObject()->ActiveInHierarchy());
}

// Large surfaces such as the floor draw their shadowed pixels in a pass of their own; a
// pixel that pass left out would show the bare frame or the sky. Between the far, fogged
// floor and the banner the screen shows neither: no black, and no green under a green sky.
TEST_F(WindowTest, TheFloorInTheBoxsShadowIsDrawnNotLeftOpen) {
    OPEN_OR_SKIP();
    Frames(2);
    ClickOpen();
    Engine::Camera::Main()->SetBackgroundColor({0, 1, 0, 1});
    const Image frame = window.Capture();
    std::size_t open = 0;
    // Skips the top 35% and the bottom 10% of the rows: in a 960 pixel high frame, rows 336 to 863
    // are scanned.
    for (int y = frame.height * 35 / 100; y < frame.height * 9 / 10; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const std::uint8_t* p = frame.Pixel(x, y);
            // Green must lead both other channels by more than 60. The black test takes a sum
            // below 45, so (14, 14, 14) counts as open and (15, 15, 15) does not.
            const bool green = p[1] > p[0] + 60 && p[1] > p[2] + 60;
            if (green || p[0] + p[1] + p[2] < 45) ++open;
        }
    EXPECT_EQ(open, 0u);
}

TEST_F(WindowTest, AMouseClickOnAFlapFoldsItOpen) {
    OPEN_OR_SKIP();
    Frames(2);
    ClickOpen();
    Zarel::Box* box = TheLevel().CurrentBox();
    ASSERT_NE(box, nullptr);
    Engine::TouchSimulator unused(runtime);
    // The solver only picks the part and the point; the tap itself goes through Click as a mouse
    // event.
    const std::optional<Zarel::SolverTap> tap = Zarel::BoxSolver(*box, unused).NextTap();
    ASSERT_TRUE(tap.has_value()) << "a flap the player can fold";
    auto* flap = dynamic_cast<Zarel::BoxSideBase*>(tap->part);
    ASSERT_NE(flap, nullptr);
    const Image before = window.Capture();
    // The fold state is checked straight after the click's two frames, while the picture gets 40
    // more to show it.
    Click(WindowPointOf(tap->point));
    EXPECT_TRUE(flap->IsFolded()) << flap->gameObject()->Name();
    Frames(40);
    const Image after = window.Capture();
    std::size_t changed = 0;
    // Compares the red channel alone, one byte per pixel.
    for (std::size_t i = 0; i < after.rgba.size(); i += 4)
        if (std::abs(after.rgba[i] - before.rgba[i]) > 24) ++changed;
    // More than a fiftieth of the pixels must differ: 10368 of the 518400 in a 540x960 image.
    EXPECT_GT(changed, after.rgba.size() / 4 / 50) << "the open flap shows on screen";
}

TEST_F(WindowTest, TheFrameLimitEndsTheRunAndTellsTheGameItQuits) {
    int quits = 0;
    Engine::Application::OnQuit().AddListener([&] { ++quits; });
    Engine::LaunchOptions options = FastOptions();
    options.frames = 5;
    // The limit is passed at construction, so this test needs its own window; the fixture's stays
    // unopened.
    Engine::GameWindow limited(options);
    if (!limited.Open()) GTEST_SKIP() << "no display for the window";
    int frames = 0;
    // RunFrame returns false on the very frame that reaches the limit, so the loop body counts
    // four while Frame() reports five.
    while (limited.RunFrame())
        ++frames;
    EXPECT_EQ(frames, 4) << "the fifth frame runs and ends the run";
    EXPECT_EQ(limited.Frame(), 5);
    EXPECT_EQ(quits, 1);
    // A call after the end returns false again and must not notify the listeners a second time.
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
        // The probe closes at the end of this block, before RunWindowed opens its own window.
        if (!probe.Open()) GTEST_SKIP() << "no display for the window";
    }
    ASSERT_EQ(Engine::RunWindowed(options), 0);
    const auto shot = Engine::ReadPng(options.screenshot);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->height, 960);
}

} // namespace
