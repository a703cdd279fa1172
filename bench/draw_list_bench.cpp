#include "box/Box.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ObjectTree.h"
#include "platform/camera/Camera.h"
#include "platform/graphics/DrawList.h"
#include "platform/input/InputSink.h"
#include "platform/log/Log.h"
#include "platform/scene/Application.h"
#include "platform/scene/Runtime.h"
#include "platform/sdk/Sdk.h"
#include "platform/ui/UiDrawList.h"

#include <benchmark/benchmark.h>

namespace {

// The game's first screen as the window shows it, with `extraBoxes` more copies of the
// next box spread over the floor (a busier level).
struct GameFrame {
    Engine::Sdk sdk;
    Engine::Sdk::Scope sdkScope{sdk};
    Engine::Runtime runtime;
    Engine::AssetDatabase assets{Engine::AssetDatabase::DefaultRoot()};

    explicit GameFrame(int extraBoxes) {
        Engine::Log::SetQuiet(true);
        Engine::Application::Reset();
        runtime.SetAssets(&assets);
        runtime.Scenes().LoadScene("Main");
        runtime.Step(1.0f / 60.0f);
        const Zarel::Box* next = Zarel::LevelMode::Current()->Level()->PeekBoxQueue();
        for (int i = 0; next && i < extraBoxes; ++i) {
            Engine::GameObject* copy = Engine::Instantiate(*next->gameObject());
            copy->transform()->SetPosition(
                {static_cast<float>(i % 5 - 2) * 1.6f, 0, 5 + static_cast<float>(i / 5) * 1.4f});
        }
        runtime.Step(1.0f / 60.0f);
    }
    ~GameFrame() {
        Engine::SetInputSink(nullptr);
        Engine::Log::SetQuiet(false);
    }
};

// The CPU side of drawing one frame of the world: gathering the renderers, culling
// against the camera, sorting and batching; the counters give the draw calls it needs.
void BM_BuildDrawList(benchmark::State& state) {
    GameFrame frame(static_cast<int>(state.range(0)));
    const Engine::Camera& camera = *Engine::Camera::Main();
    Engine::DrawList list;
    for (auto _ : state) {
        list.Build(camera);
        benchmark::DoNotOptimize(list.Opaque().data());
    }
    state.counters["renderers"] =
        static_cast<double>(list.Opaque().size() + list.Transparent().size() + list.CulledCount());
    state.counters["culled"] = static_cast<double>(list.CulledCount());
    state.counters["drawCalls"] = static_cast<double>(list.DrawCalls());
    state.counters["shadowDrawCalls"] = static_cast<double>(list.ShadowDrawCalls());
}
BENCHMARK(BM_BuildDrawList)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

// The interface of the same frame: layout, hit-test order and the shape and text list.
void BM_BuildInterfaceList(benchmark::State& state) {
    GameFrame frame(0);
    Engine::UiDrawList list;
    for (auto _ : state) {
        list.Build();
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.counters["commands"] = static_cast<double>(list.Commands().size());
}
BENCHMARK(BM_BuildInterfaceList)->Unit(benchmark::kMicrosecond);

} // namespace
