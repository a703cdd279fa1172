/*
 * Owns the SDL window, the GL context and the devices, and runs the game one frame at a time. Open
 * must succeed before RunFrame is used. A frame queues scripted taps, drains SDL's events, steps
 * the runtime, draws, presents, lets the page persist files and then waits for the next frame.
 * Pause requests from window events and from the page meet in SetPaused, and every regular end of
 * the run goes through Finish.
 */
#include "platform/app/GameWindow.h"

#include "platform/camera/Screen.h"
#include "platform/image/Png.h"
#include "platform/log/Log.h"
#include "platform/render/Gl.h"
#include "platform/render/GlProgram.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameTimes.h"
#include "platform/scene/Runtime.h"

#include <SDL.h>

namespace Engine {
namespace {

// A tap scripted for frame 10 is pressed in frame 10 and released in frame 12.
constexpr int ScriptedTapHoldFrames = 2;

void* GlProcAddress(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

// The event goes through SDL's own queue, so a scripted tap takes the same path through PollEvents
// as a real click.
void PushMouseButton(std::uint32_t windowId, const ScriptedTap& tap, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = windowId;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = tap.x;
    e.button.y = tap.y;
    SDL_PushEvent(&e);
}

} // namespace

GameWindow::GameWindow(LaunchOptions launch) : options(std::move(launch)) {}

GameWindow::~GameWindow() {
    // The page goes first, because its pause callback points back to this window.
    page.reset();
    renderer.reset(); // its GL objects go while the context is still there
    audio.reset();    // and the devices while SDL still runs
    haptics.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (sdlStarted) SDL_Quit();
}

// On failure, whatever was already opened stays in the members and is released by the destructor.
bool GameWindow::Open() {
    // Haptic devices and controllers are scanned after the window is up (SdlHaptics).
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("cannot open a display: ") + SDL_GetError());
        return false;
    }
    sdlStarted = true;
    // Without a display SDL quietly falls back to drawing off screen; a player would see
    // nothing, so say so, unless that driver was asked for (SDL_VIDEODRIVER).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        Log::Error("no display found: set DISPLAY, or run with --headless");
        return false;
    }
    // Sound is optional: a failure here leaves audio null and the game goes on.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio device, playing silent: ") + SDL_GetError());
    } else {
        audio = std::make_unique<SdlAudioDevice>();
        audio->Open();
    }
    haptics = std::make_unique<SdlHaptics>();
    haptics->Open();
    // Stops SDL from making touch events out of mouse events, which would report one click twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!CreateContext()) return false;
    UpdateMetrics();
    // Fast runs switch off vertical sync, so that presenting does not hold them to the display's
    // refresh rate.
    SDL_GL_SetSwapInterval(options.fast ? 0 : 1);
    renderer = std::make_unique<Renderer>();
    if (!renderer->Ready()) {
        Log::Error("the renderer's shaders do not build on this context");
        return false;
    }
    page = std::make_unique<BrowserPage>(options.saveDir, [this](bool value) { SetPaused(value); });
    return true;
}

// Tries OpenGL ES 3.0 first and desktop core 3.3 second, and keeps the first context whose
// functions load.
bool GameWindow::CreateContext() {
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    struct Attempt {
        int profile, major, minor;
        bool embedded;
    };
    for (const Attempt a : {Attempt{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true},
                            Attempt{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}}) {
        // SDL reads these attributes when it creates the window and context, so they have to be
        // set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        if (window) SDL_DestroyWindow(window);
        // A window belongs to the GL library it was made for, so each attempt makes its own.
        window = SDL_CreateWindow("Boxwright", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.windowWidth > 0 ? options.windowWidth : DefaultWidth,
                                  options.windowHeight > 0 ? options.windowHeight : DefaultHeight,
                                  flags);
        if (!window) {
            Log::Error(std::string("cannot open the game window: ") + SDL_GetError());
            return false;
        }
        context = SDL_GL_CreateContext(window);
        if (!context) continue;
        // A context whose functions do not load is dropped at once, so that context is non-null
        // only when usable.
        if (!gl::Load(GlProcAddress)) {
            SDL_GL_DeleteContext(context);
            context = nullptr;
            continue;
        }
        // Recorded before Open creates the renderer, whose shaders are built for this context.
        GlProgram::SetEmbedded(a.embedded);
        Log::Info(std::string("window: ") +
                  reinterpret_cast<const char*>(gl::GetString(GL_VERSION)) + " on " +
                  reinterpret_cast<const char*>(gl::GetString(GL_RENDERER)));
        return true;
    }
    Log::Error(std::string("no OpenGL ES 3.0 or GL 3.3 context: ") + SDL_GetError());
    return false;
}

std::uint32_t GameWindow::WindowId() const {
    return window ? SDL_GetWindowID(window) : 0;
}

// Points are window units and pixels are the drawable's size. On a display with scale 2, a window
// of 540 by 960 points has 1080 by 1920 pixels. The metrics are held to at least 1, so dividing by
// them is possible even for an empty window.
void GameWindow::UpdateMetrics() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    metrics.points = {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
    metrics.pixels = {static_cast<float>(std::max(pw, 1)), static_cast<float>(std::max(ph, 1))};
    Screen::SetSize(pw, ph);
}

void GameWindow::PushScriptedTaps() {
    // Due releases are queued before new presses, so a tap that starts in the frame another one
    // ends finds the button up.
    for (auto it = releases.begin(); it != releases.end();) {
        if (it->frame <= frame) {
            PushMouseButton(WindowId(), *it, false);
            it = releases.erase(it);
        } else {
            ++it;
        }
    }
    for (const ScriptedTap& tap : options.taps) {
        if (tap.frame != frame) continue;
        PushMouseButton(WindowId(), tap, true);
        releases.push_back({tap.x, tap.y, frame + ScriptedTapHoldFrames});
    }
}

// Several events can report the same change, such as minimized and hidden, so only a real change
// is passed on.
void GameWindow::SetPaused(bool value) {
    if (value == paused) return;
    paused = value;
    Application::NotifyPause(value);
}

void GameWindow::HandleWindowEvent(const SDL_Event& e) {
    auto setPaused = [this](bool value) { SetPaused(value); };
    if (e.type == SDL_APP_WILLENTERBACKGROUND) setPaused(true);
    if (e.type == SDL_APP_DIDENTERFOREGROUND) setPaused(false);
    if (e.type != SDL_WINDOWEVENT) return;
    switch (e.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        UpdateMetrics();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        setPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        setPaused(false);
        break;
    default:
        break;
    }
}

void GameWindow::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Quitting only sets a flag; the rest of the queue is still drained and RunFrame acts on
        // the flag afterwards. Window handling sees just the events that the input did not take.
        if (e.type == SDL_QUIT)
            closed = true;
        else if (!input.Handle(e, metrics))
            HandleWindowEvent(e);
    }
}

// Tells the application once, however often it is called, and returns false so that RunFrame can
// pass the result straight on.
bool GameWindow::Finish() {
    if (!finished) {
        finished = true;
        Application::NotifyQuit();
    }
    return false;
}

bool GameWindow::RunFrame() {
    if (finished || !renderer) return false;
    if (!Runtime::HasCurrent()) {
        Log::Error("the window has no engine runtime to run");
        return Finish();
    }
    // Queued before polling, so that a tap reaches the game in the very frame it is scripted for.
    PushScriptedTaps();
    PollEvents();
    if (haptics) haptics->Update();
    // Checked between polling and stepping, so the game is not stepped again after a request to
    // quit.
    if (closed || Application::QuitRequested()) return Finish();
    // Fast runs use a fixed step, which makes game time independent of how long a frame really
    // takes.
    const float step = options.fast ? FixedStep : pacer.Measure();
    Runtime::Current().Step(step);
    renderer->RenderFrame(static_cast<int>(metrics.pixels.x), static_cast<int>(metrics.pixels.y));
    {
        // A software renderer draws most of the frame here.
        const PhaseTimer timed(FramePhase::Present);
        SDL_GL_SwapWindow(window);
    }
    // Runs after the step, so files saved during this frame are noticed in the same frame.
    page->EndFrame();
    ++frame;
    if (!options.fast) pacer.WaitForNextFrame();
    // A negative limit means no limit. With a limit of 3, frames 0, 1 and 2 are drawn and the
    // third call returns false.
    if (options.frames >= 0 && frame >= options.frames) return Finish();
    return true;
}

Image GameWindow::Capture() {
    if (!renderer) return {};
    const int w = static_cast<int>(metrics.pixels.x), h = static_cast<int>(metrics.pixels.y);
    // Drawn anew because the back buffer's content is undefined after a swap. No step is run, so
    // the game state does not advance.
    renderer->RenderFrame(w, h);
    gl::Finish();
    return renderer->ReadFrame(w, h);
}

bool GameWindow::SaveScreenshot(const std::filesystem::path& file) {
    const Image shot = Capture();
    if (shot.Empty()) {
        Log::Error("screenshot: the frame could not be read back for " + file.string());
        return false;
    }
    if (!WritePng(file, shot)) return false; // WritePng says why
    Log::Info("screenshot: " + file.string());
    return true;
}

} // namespace Engine
