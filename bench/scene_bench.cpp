#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Runtime.h"

#include <benchmark/benchmark.h>

namespace {

// A typical small behaviour: reads and writes its transform every frame.
class Spinner : public Engine::Component {
    ENGINE_TYPE(Spinner)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

protected:
    void Update() override {
        Engine::Transform* t = transform();
        t->SetLocalPosition(t->LocalPosition() + Engine::Vector3(0.001f, 0, 0));
    }
};
ENGINE_REGISTER_COMPONENT(Spinner)

void BM_FrameOf10000Objects(benchmark::State& state) {
    Engine::Runtime runtime;
    for (int i = 0; i < 10000; ++i)
        Engine::GameObject::Create("o")->AddComponent<Spinner>();
    runtime.Step(1.0f / 60.0f);
    for (auto _ : state)
        runtime.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10000Objects)->Unit(benchmark::kMicrosecond);

// What a frame's draw looks up: a few marked components among many plain objects.
class Marker : public Engine::Component {
    ENGINE_TYPE(Marker)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
};
ENGINE_REGISTER_COMPONENT(Marker)

// 10000 objects, a hundred groups of a hundred, every group with one marked object and
// one inactive branch below which sits another (never found).
struct MarkedScene {
    MarkedScene() {
        for (int g = 0; g < 100; ++g) {
            Engine::GameObject* group = Engine::GameObject::Create("group");
            for (int i = 0; i < 97; ++i)
                Engine::GameObject::Create("o", group->transform());
            Engine::GameObject::Create("marked", group->transform())->AddComponent<Marker>();
            Engine::GameObject* off = Engine::GameObject::Create("off", group->transform());
            off->AddComponent<Marker>();
            off->SetActive(false);
        }
    }
    Engine::Runtime runtime;
};

void BM_WalkForTypeAmong10000Objects(benchmark::State& state) {
    MarkedScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.runtime.FindObjectsOfType<Marker>());
}
BENCHMARK(BM_WalkForTypeAmong10000Objects)->Unit(benchmark::kMicrosecond);

void BM_LiveOfTypeAmong10000Objects(benchmark::State& state) {
    MarkedScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.runtime.LiveObjectsOfType<Marker>());
}
BENCHMARK(BM_LiveOfTypeAmong10000Objects)->Unit(benchmark::kMicrosecond);

} // namespace
