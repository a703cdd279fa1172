#include "box/Box.h"
#include "box/BoxSide.h"
#include "box/BoxSolver.h"
#include "framework/UiManager.h"
#include "level/BoxQueue.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ObjectTree.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/log/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/sdk/Sdk.h"
#include "platform/touch/TouchSimulator.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

// The game scene's level, the camera of the puzzle view and the long box of six top flaps;
// with `withQueue` the first level's queued boxes (with their foam and peanuts) stay in the
// scene, as they are while a player opens a box.
class BoxBench {
public:
    explicit BoxBench(bool withQueue = false) : assets(Engine::AssetDatabase::DefaultRoot()) {
        Engine::Log::SetQuiet(true);
        runtime.SetAssets(&assets);
        runtime.Scenes().LoadScene("Main");
        runtime.Step(FrameTime);
        // The interface takes no fingers and the camera stands still where the bench puts it.
        level = Zarel::LevelMode::Current()->Level();
        if (withQueue)
            level->BoxQueue()->SetOn();
        else
            level->BoxQueue()->SetOff();
        Zarel::Base::UiManager::Instance()->gameObject()->SetActive(false);
        Engine::Camera* camera = Engine::Camera::Main();
        camera->GetComponent<Engine::CameraBrain>()->SetEnabled(false);
        Engine::Transform* view = camera->transform();
        view->SetPosition({0, 3.2f, -3.0f});
        view->SetRotation(Engine::LookRotation(Engine::Vector3(0, 0.3f, 0) - view->Position()));
    }

    Zarel::Box* NewBox() {
        if (box) runtime.Destroy(box->gameObject());
        box = Engine::Instantiate(*assets.Template("prefabs/boxes/LongBox"), level->transform())
                  ->GetComponent<Zarel::Box>();
        runtime.Step(FrameTime);
        box->SetInteractable();
        runtime.Step(FrameTime);
        return box;
    }

    Zarel::BoxSide* Flap(const char* name) const {
        for (Zarel::BoxSide* side : box->GetComponentsInChildren<Zarel::BoxSide>())
            if (side->gameObject()->Name() == name) return side;
        return nullptr;
    }

    Engine::Sdk sdk;
    Engine::Sdk::Scope sdkScope{sdk};
    Engine::Runtime runtime;
    Engine::AssetDatabase assets;
    Engine::TouchSimulator fingers{runtime, FrameTime};
    Zarel::Level* level = nullptr;
    Zarel::Box* box = nullptr;
};

// The finger is already down on the middle front flap; timed is everything from the
// release to the end of the first frame in which the fold has turned the hinge: the
// touch layer, the ray, the flap rules (the coplanar search and its probes), the
// cover probe and the first tween step. Argument 1 keeps the queued boxes in the scene.
void BM_TapToFirstFoldFrame(benchmark::State& state) {
    BoxBench bench(state.range(0) != 0);
    for (auto _ : state) {
        bench.NewBox();
        Zarel::BoxSide* folding = bench.Flap("FrontLeft");
        const Engine::Quaternion rest = folding->RotateAxis()->LocalRotation();
        const std::optional<Engine::Vector3> point =
            Zarel::BoxSolver::VisiblePoint(*bench.Flap("FrontMid"));
        if (!point || !bench.fingers.PressAt(*point)) {
            state.SkipWithError("the front flap shows no point to tap");
            return;
        }
        bench.fingers.Step();
        const auto start = std::chrono::steady_clock::now();
        bench.fingers.Release();
        do
            bench.fingers.Step();
        while (folding->RotateAxis()->LocalRotation() == rest && folding->IsFolded());
        const auto end = std::chrono::steady_clock::now();
        if (!folding->IsFolded()) {
            state.SkipWithError("the tap did not fold the flap");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_TapToFirstFoldFrame)
    ->ArgName("queue")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// What the solver and the bot ask of every part before each tap.
void BM_WhichPartsWouldMove(benchmark::State& state) {
    BoxBench bench;
    bench.NewBox();
    const std::vector<Zarel::BoxPart*> parts = bench.box->GetComponentsInChildren<Zarel::BoxPart>();
    for (auto _ : state) {
        int moving = 0;
        for (Zarel::BoxPart* part : parts)
            moving += part->TapWouldSucceed();
        benchmark::DoNotOptimize(moving);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(parts.size()));
}
BENCHMARK(BM_WhichPartsWouldMove)->Unit(benchmark::kMicrosecond);

} // namespace
