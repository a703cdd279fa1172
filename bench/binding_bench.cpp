/*
 * Times simulation steps of two loads: a lone rope built from inline JSON, and the game's Main
 * scene with boxes, a loose strap and gems staged in it. The rope benchmark sets everything up
 * inside its own function and lets the library time the loop. The scene benchmark keeps the game
 * in one object that loads it once and restages the load on request. Its loop restages before
 * reading the clock and hands over its own timings, so staging never enters the result.
 */
#include "box/BoxPartStrap.h"
#include "box/SpecialPartFreeCoinGems.h"
#include "catalogue/ItemDB.h"
#include "items/ItemPart.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ObjectTree.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rope.h"
#include "platform/physics/RopeAttachment.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/sdk/Sdk.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

// One fixed step of a rope of 32 particles pinned at both ends: integration, the pins
// and twelve rounds of length constraints.
void BM_RopeStep32(benchmark::State& state) {
    Engine::Log::SetQuiet(true);
    Engine::Runtime runtime;
    Engine::AssetDatabase assets(Engine::AssetDatabase::DefaultRoot());
    runtime.SetAssets(&assets);
    // The path is 1.55 long, so a spacing of 0.05 gives 31 segments and thus 32 particles.
    const Engine::Json tree = Engine::Json::parse(R"({"name": "Rope", "components": [
        {"type": "Rope", "path": [[-0.775, 1, 0], [0.775, 1, 0]], "resolution": 0.05}]})");
    Engine::GameObject* object =
        Engine::ObjectTree::Build(tree, runtime.ActiveScene(), nullptr, &assets, "bench");
    runtime.Activate(object);
    auto* rope = object->GetComponent<Engine::Rope>();
    // Each particle group gets its own pin, aimed at the rope's own object, which nothing here
    // moves.
    for (int end = 0; end < rope->GroupCount(); ++end) {
        auto* pin = object->AddComponent<Engine::RopeAttachment>();
        pin->SetTarget(object->transform());
        pin->SetParticleGroup(end);
    }
    // One step outside the loop keeps any first-step setup out of the timing.
    runtime.Step(0.02f);
    for (auto _ : state)
        runtime.Step(0.02f); // one fixed step
    state.counters["particles"] = rope->ParticleCount();
    Engine::Log::SetQuiet(false);
}
BENCHMARK(BM_RopeStep32)->Unit(benchmark::kMicrosecond);

// The busiest moment of a level so far, frame by frame: a roped box and a peanut box
// standing, a strap flying off a third box, and a burst of coin-gems, all in the game
// scene. The scene is laid out again every second so that nothing comes to rest.
class BusyLevel {
public:
    BusyLevel() : assets(Engine::AssetDatabase::DefaultRoot()) {
        Engine::Log::SetQuiet(true);
        Engine::Application::Reset();
        Engine::Random::InitState(5);
        sdk.Initialize();
        runtime.SetAssets(&assets);
        runtime.Scenes().LoadScene("Main");
        for (int frame = 0; frame < 3; ++frame)
            runtime.Step(FrameTime);
    }
    ~BusyLevel() { Engine::Log::SetQuiet(false); }

    // Returns false without a strapped box or the gem part. Copies made before that stay in
    // `placed`, so the next call still removes them.
    bool LayOut() {
        for (Engine::GameObject* object : placed)
            runtime.Destroy(object);
        placed.clear();
        Engine::Transform* level = Zarel::LevelMode::Current()->Level()->transform();
        const auto box = [&](const char* name, float x) -> Engine::GameObject* {
            Engine::GameObject* fab = assets.Template(std::string("prefabs/boxes/") + name);
            Engine::GameObject* copy =
                fab ? Engine::Instantiate(*fab, {x, 0, 3}, Engine::IdentityRotation(), level)
                    : nullptr;
            if (copy) placed.push_back(copy);
            return copy;
        };
        box("RopeMedium", -1.5f);
        box("ShippingLayered", 1.5f);
        Engine::GameObject* strapped = box("StrapSmall", 0);
        Zarel::ItemPart* gems = nullptr;
        if (!strapped || !Zarel::ItemDB::Game()->TryGetItemPart("CoinGems_Pile", gems))
            return false;
        auto* strap = strapped->GetComponentInChildren<Zarel::BoxPartStrap>();
        Engine::GameObject* burst = Engine::Instantiate(*gems->gameObject(), level);
        placed.push_back(burst);
        runtime.Step(FrameTime);
        // The body must stop being kinematic before the push, since a kinematic body does not
        // answer to forces. VelocityChange makes the launch independent of the strap's mass.
        strap->Body()->SetIsKinematic(false);
        strap->Shape()->SetActive(true);
        strap->Body()->AddForce({0, 8, -6}, Engine::ForceMode::VelocityChange);
        burst->GetComponent<Zarel::SpecialPartFreeCoinGems>()->Execute();
        // Thirty frames are half a simulated second, so the 60 timed frames that follow cover
        // about 0.5 to 1.5 s after the launch.
        for (int frame = 0; frame < 30; ++frame) // the gems are all out
            runtime.Step(FrameTime);
        return true;
    }

    // Members are built in this order, so the SDK scope is in place before the runtime exists and
    // outlasts it.
    Engine::Sdk sdk;
    Engine::Sdk::Scope sdkScope{sdk};
    Engine::Runtime runtime;
    Engine::AssetDatabase assets;
    std::vector<Engine::GameObject*> placed;
};

void BM_HeaviestFrame(benchmark::State& state) {
    BusyLevel level;
    int frame = 0;
    for (auto _ : state) {
        // Restages at frames 0, 60, 120 and so on; the 1200 iterations make 20 layouts of 60 timed
        // frames each.
        if (frame++ % 60 == 0 && !level.LayOut()) {
            state.SkipWithError("the scene could not be laid out");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        level.runtime.Step(FrameTime);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_HeaviestFrame)->UseManualTime()->Iterations(1200)->Unit(benchmark::kMicrosecond);

} // namespace
