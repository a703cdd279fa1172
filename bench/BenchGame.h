#pragma once

#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Application.h"
#include "platform/scene/Runtime.h"
#include "platform/sdk/Sdk.h"
#include "platform/touch/TouchSimulator.h"

#include <cstdint>

namespace Bench {

// The real game from its Main scene, over an SDK without a data folder, quiet, seeded and
// stepped at a fixed 1/60 s through the touch layer: what a benchmark of the game's own
// frames starts from.
class BenchGame {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    explicit BenchGame(std::uint32_t seed) : assets(Engine::AssetDatabase::DefaultRoot()) {
        Engine::Log::SetQuiet(true);
        Engine::Application::Reset();
        Engine::Random::InitState(seed);
        sdk.Initialize();
        runtime.SetAssets(&assets);
        runtime.Scenes().LoadScene("Main");
        fingers.Step(2);
    }
    ~BenchGame() { Engine::Log::SetQuiet(false); }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    Engine::Sdk sdk;
    Engine::Sdk::Scope sdkScope{sdk};
    Engine::Runtime runtime;
    Engine::AssetDatabase assets;
    Engine::TouchSimulator fingers{runtime, FrameTime};
};

} // namespace Bench
