#pragma once

#include "platform/app/BrowserPage.h"
#include "platform/app/FramePacer.h"
#include "platform/app/SdlAudioDevice.h"
#include "platform/app/SdlHaptics.h"
#include "platform/app/SdlInput.h"
#include "platform/headless/LaunchOptions.h"
#include "platform/image/Image.h"
#include "platform/render/Renderer.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct SDL_Window;

namespace Engine {

// The game's window and its frame loop over the current runtime: each frame polls
// SDL's events (fingers go to the input sink), steps the runtime by the real clock
// (or by exactly 1/60 s with --fast), draws and presents, paced to 60 frames a second.
class GameWindow {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;
    static constexpr float FixedStep = 1.0f / 60.0f;

    explicit GameWindow(LaunchOptions options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Starts SDL's video, events and (when it can) audio and haptics, opens the window and an
    // OpenGL ES 3.0 context (else desktop GL 3.3). False, after logging why, when
    // there is no display or no usable context.
    bool Open();
    // One frame. False once the run is over: the player closed the window, the game
    // asked to quit, or the frame limit was reached (the game has been told it quits).
    bool RunFrame();

    int Frame() const { return frame; }
    std::uint32_t WindowId() const;
    const WindowMetrics& Metrics() const { return metrics; }
    const FrameStats& Stats() const { return renderer->Stats(); }
    // Draws the current state again and answers its pixels, or writes them as PNG.
    Image Capture();
    bool SaveScreenshot(const std::filesystem::path& file);

private:
    bool CreateContext();
    void PollEvents();
    void HandleWindowEvent(const union SDL_Event& event);
    void SetPaused(bool value);
    void PushScriptedTaps();
    void UpdateMetrics();
    bool Finish();

    LaunchOptions options;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<Renderer> renderer;
    SdlInput input;
    std::unique_ptr<SdlAudioDevice> audio;
    std::unique_ptr<SdlHaptics> haptics;
    std::unique_ptr<BrowserPage> page;
    FramePacer pacer;
    WindowMetrics metrics;
    std::vector<ScriptedTap> releases; // scripted taps held down, released two frames on
    int frame = 0;
    bool closed = false;
    bool finished = false;
    bool paused = false;
    bool sdlStarted = false;
};

} // namespace Engine
