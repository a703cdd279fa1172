/*
 * Start initialises the store and begins a coroutine, which starts loading the game scene with its
 * activation held back. Once per frame the coroutine checks the SDK, the store and the clock, and
 * releases the scene when they allow it.
 */
#include "startup/LoadScene.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Runtime.h"
#include "platform/sdk/Sdk.h"

namespace Zarel {

ENGINE_REGISTER_COMPONENT(LoadScene)

void LoadScene::Start() {
    Engine::Sdk::Current().store.Initialize();
    StartRoutine(LoadCo());
}

bool LoadScene::SdkReady() {
    const Engine::Sdk& sdk = Engine::Sdk::Current();
    return sdk.IsInitialized() && sdk.store.IsInitialized();
}

Engine::Routine LoadScene::LoadCo() {
    Engine::Runtime& rt = Engine::Runtime::Current();
    startTime = rt.GetTime().Now();
    sceneLoad = rt.Scenes().LoadSceneAsync("Main");
    // Without this hold the game scene could take over before the SDK is ready.
    sceneLoad->SetAllowSceneActivation(false);
    Engine::Log::Info("start-up: loading scene Main");
    while (!sceneLoad->IsDone()) {
        // Once activation is allowed this block is skipped, so the timeout warning appears at most
        // once.
        if (!sceneLoad->AllowSceneActivation()) {
            const bool timedOut = Engine::Runtime::Current().GetTime().Now() > startTime + Timeout;
            if (SdkReady() || timedOut) {
                if (!SdkReady())
                    Engine::Log::Warning("start-up: publisher SDK not ready after 20 s; going on");
                sceneLoad->SetAllowSceneActivation(true);
            }
        }
        co_await Engine::NextFrame();
    }
}

} // namespace Zarel
