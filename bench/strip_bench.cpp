#include "PuzzleViewBench.h"
#include "box/BoxRip.h"
#include "box/BoxSolver.h"
#include "box/BoxTape.h"
#include "platform/deform/Bend.h"
#include "platform/graphics/ProceduralMesh.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>
#include <string>

namespace {

using Bench::PuzzleViewBench;
constexpr float FrameTime = PuzzleViewBench::FrameTime;
constexpr int TimedFrames = 8; // within the shorter peel, the tape's of 0.21 s

// The long box whose rip strip and side tape can both be torn at once.
class StripBench : public PuzzleViewBench {
public:
    StripBench() : PuzzleViewBench("prefabs/boxes/LongStrip", {0, 3.4f, -3.2f}) {}

    bool Tap(Zarel::BoxPart* part) {
        const std::optional<Engine::Vector3> point =
            part ? Zarel::BoxSolver::VisiblePoint(*part) : std::nullopt;
        return point && fingers.TapAt(*point);
    }
};

// One frame of the game's logic while a three-segment strip tears and a tape peels at
// once: both bends, their tweens and sounds, the rip camera and the rest of the frame.
void BM_FrameWhileStripTearsAndTapePeels(benchmark::State& state) {
    StripBench bench;
    for (auto _ : state) {
        bench.NewBox();
        auto* tape = bench.Part<Zarel::BoxTape>("TapeLeft");
        auto* strip = bench.Part<Zarel::BoxRip>("Strip");
        if (!bench.Tap(strip) || !bench.Tap(tape) || !tape->IsMoving() || !strip->IsMoving()) {
            state.SkipWithError("the tape and the strip did not both start");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < TimedFrames; ++frame)
            bench.runtime.Step(FrameTime);
        const auto end = std::chrono::steady_clock::now();
        if (!tape->IsMoving() || !strip->IsMoving()) {
            state.SkipWithError("a peel ended inside the timed frames");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count() / TimedFrames);
    }
}
BENCHMARK(BM_FrameWhileStripTearsAndTapePeels)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One bend of a strip mesh as a tape's peel makes it halfway: a tape half a unit long
// in pieces of 0.02, turned to run along the strip's -y.
void BM_BendStripMesh(benchmark::State& state) {
    const Engine::MeshData strip =
        Engine::BuildMesh({Engine::MeshShape::Strip, {0.12f, 0.006f, 0.5f}, 0, 25});
    const Engine::Matrix4 meshToHost =
        glm::translate(Engine::Matrix4(1), Engine::Vector3(0, -0.25f, 0.009f)) *
        glm::mat4_cast(Engine::QuatFromEuler({90, 0, 0}));
    Engine::BendSettings peel;
    peel.axis = Engine::BendAxis::Z;
    peel.direction = -90;
    peel.angle = 88;
    peel.gizmoPosition = {0, -0.25f, 0};
    peel.limited = true;
    peel.limitTo = 0.38f;
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Bend(strip, meshToHost, peel));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(strip.VertexCount()));
}
BENCHMARK(BM_BendStripMesh)->Unit(benchmark::kMicrosecond);

} // namespace
