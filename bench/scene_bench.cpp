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

} // namespace
