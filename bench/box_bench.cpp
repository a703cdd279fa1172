#include "PuzzleViewBench.h"
#include "box/BoxSide.h"
#include "box/BoxSolver.h"
#include "platform/particles/ParticleEmitter.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>

namespace {

// The long box of six top flaps.
class BoxBench : public Bench::PuzzleViewBench {
public:
    explicit BoxBench(bool withQueue = false)
        : PuzzleViewBench("prefabs/boxes/LongBox", {0, 3.2f, -3.0f}, withQueue) {}

    Zarel::BoxSide* Flap(const char* name) const { return Part<Zarel::BoxSide>(name); }
};

// The timed part of a tap, a function of its own so that an instruction counter
// (valgrind --tool=callgrind --toggle-collect=*ReleaseUntilTheHingeTurns*) can count
// exactly it.
[[gnu::noinline]] void ReleaseUntilTheHingeTurns(Engine::TouchSimulator& fingers,
                                                 const Zarel::BoxSide& folding,
                                                 const Engine::Quaternion& rest) {
    fingers.Release();
    do
        fingers.Step();
    while (folding.RotateAxis()->LocalRotation() == rest && folding.IsFolded());
}

// A player's taps come a second or so apart, by when the last fold's dust has settled;
// the benchmark's come a few frames apart, so the puffs of earlier taps are cleared.
void SettleTheDust(Engine::Runtime& runtime) {
    for (Engine::ParticleEmitter* puff : runtime.LiveObjectsOfType<Engine::ParticleEmitter>())
        if (puff->DestroysWhenDone()) runtime.Destroy(puff->gameObject());
}

// The finger is already down on the middle front flap; timed is everything from the
// release to the end of the first frame in which the fold has turned the hinge: the
// touch layer, the ray, the flap rules (the coplanar search and its probes), the
// cover probe and the first tween step. Argument 1 keeps the queued boxes in the scene.
void BM_TapToFirstFoldFrame(benchmark::State& state) {
    BoxBench bench(state.range(0) != 0);
    for (auto _ : state) {
        SettleTheDust(bench.runtime);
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
        ReleaseUntilTheHingeTurns(bench.fingers, *folding, rest);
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
