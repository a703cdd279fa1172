#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <vector>

namespace {

// One manager update with 1,000 float tweens running, each with its own duration and
// the default ease, looping for ever so that none finishes during the measurement.
void TweenManagerUpdate1000Floats(benchmark::State& state) {
    Engine::TweenManager manager;
    Engine::TweenManager::Scope scope(manager);
    std::vector<float> values(1000, 0.f);
    for (std::size_t i = 0; i < values.size(); ++i) {
        float& value = values[i];
        Engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.f,
                           1.f + 0.001f * static_cast<float>(i))
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    manager.Update(0, 0);
    for (auto _ : state) {
        manager.Update(1.f / 60, 1.f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = static_cast<double>(manager.ActiveCount());
}

} // namespace

BENCHMARK(TweenManagerUpdate1000Floats);
