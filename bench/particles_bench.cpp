#include "BenchGame.h"
#include "platform/camera/Camera.h"
#include "platform/graphics/DrawList.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiDrawList.h"
#include "presentation/ParticleFx.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Moving the particles of the level-complete celebration one frame: both confetti
// cannons and an epic part's sparkles, all at full count.
void BM_CelebrationParticlesStep(benchmark::State& state) {
    const Engine::ParticleSettings left = Zarel::ParticleFx::Confetti(true);
    const Engine::ParticleSettings right = Zarel::ParticleFx::Confetti(false);
    const Engine::ParticleSettings glints = Zarel::ParticleFx::Sparkles({1, 0.8f, 0.2f, 1}, 2);
    Engine::ParticleSimulation a(1), b(2), c(3);
    a.Emit(left, left.maxParticles, Engine::Vector3(0));
    b.Emit(right, right.maxParticles, Engine::Vector3(540, 0, 0));
    c.Emit(glints, glints.maxParticles, Engine::Vector3(0));
    const std::size_t count = a.Particles().size() + b.Particles().size() + c.Particles().size();
    for (auto _ : state) {
        // Tiny steps keep every particle alive however long the benchmark runs.
        a.Step(left, 1e-6f);
        b.Step(right, 1e-6f);
        c.Step(glints, 1e-6f, Engine::Vector3(0, 1, 0));
        benchmark::DoNotOptimize(a.Particles().data());
    }
    state.counters["particles"] = static_cast<double>(count);
}
BENCHMARK(BM_CelebrationParticlesStep);

// A whole frame of the game's first screen on the CPU (the step, the world's and the
// interface's draw lists) without particles (0) and with every effect playing at once
// (1): the celebration's confetti and sparkles, a fold's dust and a room's confetti.
// The difference is what the effects cost a frame.
void BM_FrameWithParticles(benchmark::State& state) {
    Bench::BenchGame game(1);
    std::vector<Engine::ParticleEmitter*> emitters;
    if (state.range(0) == 1) {
        Engine::Transform& stage =
            *game.runtime.FindObjectsOfType<Engine::Canvas>().front()->transform();
        for (const bool fromLeft : {true, false})
            emitters.push_back(Zarel::ParticleFx::SpawnOnInterface(
                Zarel::ParticleFx::Confetti(fromLeft), stage, {fromLeft ? 0.0f : 1.0f, 0.12f}));
        emitters.push_back(Zarel::ParticleFx::SpawnInWorld(
            Zarel::ParticleFx::Sparkles({1, 0.8f, 0.2f, 1}, 2), nullptr, {0, 2, 0}));
        emitters.push_back(
            Zarel::ParticleFx::SpawnInWorld(Zarel::ParticleFx::FoldDust(), nullptr, {0, 1, 0}));
        emitters.push_back(
            Zarel::ParticleFx::SpawnInWorld(Zarel::ParticleFx::RoomOpening(), nullptr, {0, 0, 4}));
        for (Engine::ParticleEmitter* emitter : emitters)
            emitter->SetDestroyWhenDone(false);
    }
    game.runtime.Step(Bench::BenchGame::FrameTime);
    const Engine::Camera& camera = *Engine::Camera::Main();
    Engine::DrawList world;
    Engine::UiDrawList screen;
    std::size_t particles = 0;
    for (auto _ : state) {
        for (Engine::ParticleEmitter* emitter : emitters)
            if (emitter->IsDone()) emitter->Play();
        game.runtime.Step(Bench::BenchGame::FrameTime);
        world.Build(camera);
        screen.Build();
        benchmark::DoNotOptimize(world.Opaque().data());
        benchmark::DoNotOptimize(screen.Commands().data());
        particles = 0;
        for (const Engine::ParticleEmitter* emitter : emitters)
            particles += emitter->Particles().size();
    }
    state.counters["particles"] = static_cast<double>(particles);
    state.counters["drawCalls"] = static_cast<double>(world.DrawCalls());
}
BENCHMARK(BM_FrameWithParticles)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
