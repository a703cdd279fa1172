// SDL is opened when the game first calls it, not when the process starts. A headless run
// (the tests, the bot, the benchmarks) then never maps SDL and the fifty-odd libraries of
// sound, input and windowing it needs, whose loading and relocation cost more than the
// game's own start-up work. Every SDL function the game calls is defined here under
// SDL's own name and forwards to SDL's, found by name on its first call.
//
// Without SDL, the functions that start a subsystem fail and SDL_GetError says why, so the
// window, the sound and the haptics report it as they report any other failure to open.
//
// The browser build links SDL statically and has no use for this.
#ifndef __EMSCRIPTEN__

#include "platform/log/Log.h"

#include <SDL.h>
#include <dlfcn.h>
#include <string>

namespace {

constexpr const char* SdlLibraryName = "libSDL2-2.0.so.0";

std::string& LoadFailure() {
    static std::string failure;
    return failure;
}

void* OpenSdl() {
    void* library = dlopen(SdlLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        LoadFailure() = std::string(SdlLibraryName) +
                        " could not be loaded: " + (why ? why : "no reason given");
        Engine::Log::Error(LoadFailure());
    }
    return library;
}

void* SdlSymbol(const char* name) {
    static void* const library = OpenSdl();
    if (!library) return nullptr;
    void* symbol = dlsym(library, name);
    if (!symbol) Engine::Log::Error(std::string(SdlLibraryName) + " has no " + name);
    return symbol;
}

const char* LoadFailureText() {
    return LoadFailure().c_str();
}

} // namespace

// Each entry: the result, the name, the parameters, the arguments, and what the call gives
// when SDL or the function is missing (a failure where the function can report one).
#define BOXWRIGHT_SDL_FUNCTIONS(F)                                                                 \
    F(int, SDL_Init, (Uint32 flags), (flags), -1)                                                  \
    F(int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)                                         \
    F(void, SDL_QuitSubSystem, (Uint32 flags), (flags), void())                                    \
    F(void, SDL_Quit, (), (), void())                                                              \
    F(const char*, SDL_GetError, (), (), LoadFailureText())                                        \
    F(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value), SDL_FALSE)      \
    F(char*, SDL_getenv, (const char* name), (name), nullptr)                                      \
    F(const char*, SDL_GetCurrentVideoDriver, (), (), nullptr)                                     \
    F(const char*, SDL_GetCurrentAudioDriver, (), (), nullptr)                                     \
    F(Uint64, SDL_GetPerformanceCounter, (), (), 0)                                                \
    F(Uint64, SDL_GetPerformanceFrequency, (), (), 1)                                              \
    F(Uint64, SDL_GetTicks64, (), (), 0)                                                           \
    F(void, SDL_Delay, (Uint32 ms), (ms), void())                                                  \
    F(int, SDL_PollEvent, (SDL_Event * event), (event), 0)                                         \
    F(int, SDL_PushEvent, (SDL_Event * event), (event), -1)                                        \
    F(SDL_Window*, SDL_CreateWindow,                                                               \
      (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags),   \
      nullptr)                                                                                     \
    F(void, SDL_DestroyWindow, (SDL_Window * window), (window), void())                            \
    F(Uint32, SDL_GetWindowID, (SDL_Window * window), (window), 0)                                 \
    F(void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h), void())      \
    F(int, SDL_GL_SetAttribute, (SDL_GLattr attribute, int value), (attribute, value), -1)         \
    F(SDL_GLContext, SDL_GL_CreateContext, (SDL_Window * window), (window), nullptr)               \
    F(void, SDL_GL_DeleteContext, (SDL_GLContext context), (context), void())                      \
    F(void, SDL_GL_GetDrawableSize, (SDL_Window * window, int* w, int* h), (window, w, h), void()) \
    F(void*, SDL_GL_GetProcAddress, (const char* proc), (proc), nullptr)                           \
    F(int, SDL_GL_SetSwapInterval, (int interval), (interval), -1)                                 \
    F(void, SDL_GL_SwapWindow, (SDL_Window * window), (window), void())                            \
    F(SDL_AudioDeviceID, SDL_OpenAudioDevice,                                                      \
      (const char* device, int capture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,     \
       int allowedChanges),                                                                        \
      (device, capture, desired, obtained, allowedChanges), 0)                                     \
    F(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID device, int pause), (device, pause), void())  \
    F(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID device), (device), void())                    \
    F(int, SDL_NumJoysticks, (), (), 0)                                                            \
    F(SDL_bool, SDL_IsGameController, (int index), (index), SDL_FALSE)                             \
    F(SDL_GameController*, SDL_GameControllerOpen, (int index), (index), nullptr)                  \
    F(void, SDL_GameControllerClose, (SDL_GameController * controller), (controller), void())      \
    F(const char*, SDL_GameControllerName, (SDL_GameController * controller), (controller),        \
      nullptr)                                                                                     \
    F(SDL_bool, SDL_GameControllerHasRumble, (SDL_GameController * controller), (controller),      \
      SDL_FALSE)                                                                                   \
    F(int, SDL_GameControllerRumble,                                                               \
      (SDL_GameController * controller, Uint16 low, Uint16 high, Uint32 ms),                       \
      (controller, low, high, ms), -1)                                                             \
    F(int, SDL_NumHaptics, (), (), 0)                                                              \
    F(const char*, SDL_HapticName, (int index), (index), nullptr)                                  \
    F(SDL_Haptic*, SDL_HapticOpen, (int index), (index), nullptr)                                  \
    F(int, SDL_HapticIndex, (SDL_Haptic * haptic), (haptic), -1)                                   \
    F(void, SDL_HapticClose, (SDL_Haptic * haptic), (haptic), void())                              \
    F(int, SDL_HapticRumbleSupported, (SDL_Haptic * haptic), (haptic), -1)                         \
    F(int, SDL_HapticRumbleInit, (SDL_Haptic * haptic), (haptic), -1)                              \
    F(int, SDL_HapticRumblePlay, (SDL_Haptic * haptic, float strength, Uint32 ms),                 \
      (haptic, strength, ms), -1)

#define BOXWRIGHT_SDL_FORWARD(Result, name, parameters, arguments, missing)                        \
    extern "C" Result SDLCALL name parameters {                                                    \
        using Function = Result(SDLCALL*) parameters;                                              \
        static const auto function = reinterpret_cast<Function>(SdlSymbol(#name));                 \
        if (!function) return missing;                                                             \
        return function arguments;                                                                 \
    }

BOXWRIGHT_SDL_FUNCTIONS(BOXWRIGHT_SDL_FORWARD)

#endif // __EMSCRIPTEN__
