#include "BenchGame.h"
#include "bot/AutoplayBot.h"
#include "box/Box.h"
#include "box/BoxPart.h"
#include "box/BoxSolver.h"
#include "flow/GameStateValue.h"
#include "framework/UiManager.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Application.h"
#include "platform/scene/Runtime.h"
#include "platform/sdk/Sdk.h"
#include "platform/touch/TouchSimulator.h"
#include "platform/ui/UiRect.h"
#include "session/GameSession.h"
#include "ui/BuildSubPanel.h"
#include "ui/IngamePanel.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

constexpr float FrameTime = Bench::BenchGame::FrameTime;

// The game from a fresh save, with the next box of the first level opened through the
// interface and framed by the puzzle camera.
class LevelBench : public Bench::BenchGame {
public:
    LevelBench() : BenchGame(3) {}

    Zarel::Level& Level() { return *Zarel::LevelMode::Current()->Level(); }

    // Offers and opens the next box; the queue is refilled from the backlog, which
    // keeps the puzzles of a level that never ends.
    bool OpenNextBox() {
        Zarel::LevelMode& mode = *Zarel::LevelMode::Current();
        if (Level().IsBoxQueueEmpty()) Level().AddToQueue(Zarel::Level::SavedBacklog());
        mode.ShowOpenOrOrder(false);
        fingers.Step(2);
        Zarel::BuildSubPanel* build = mode.IngamePanel()->GetSubPanel<Zarel::BuildSubPanel>();
        Zarel::Base::ZarelButton* open = build ? build->OpenBtn() : nullptr;
        if (!open || !open->gameObject()->ActiveInHierarchy()) return false;
        fingers.Tap(open->GetComponent<Engine::UiRect>()->ScreenRect().Center());
        for (int frame = 0; frame < 300 && !Level().IsBoxPlayable(); ++frame)
            fingers.Step();
        fingers.Step(60); // the puzzle camera arrives
        return Level().IsBoxPlayable();
    }

    bool Settled() {
        Zarel::Box* box = Level().CurrentBox();
        if (!box || box->IsShaking()) return false;
        for (const Zarel::BoxPart* part : box->GetComponentsInChildren<Zarel::BoxPart>(true))
            if (part->IsMoving()) return false;
        return true;
    }
};

// One simulated frame while the player opens a box: the level and its box, the touch
// layer, the folds' tweens, the physics queries of the flap rules and the camera rig,
// without rendering. Between frames the player taps what the box solver chooses (a
// press in one frame, the release in the next); choosing is not timed, the frames are.
void BM_FrameWhileOpeningBox(benchmark::State& state) {
    LevelBench bench;
    if (!bench.OpenNextBox()) {
        state.SkipWithError("no box to open");
        return;
    }
    bool pressed = false;
    for (auto _ : state) {
        Zarel::Box* box = bench.Level().CurrentBox();
        if (pressed) {
            bench.fingers.Release();
            pressed = false;
        } else if (box && box->IsSolved()) {
            if (!bench.OpenNextBox()) {
                state.SkipWithError("the next box did not open");
                return;
            }
        } else if (box && bench.Settled()) {
            if (const std::optional<Zarel::SolverTap> tap =
                    Zarel::BoxSolver(*box, bench.fingers).NextTap())
                pressed = bench.fingers.PressAt(tap->point);
            else
                box->transform()->Rotate({0, 90, 0}, Engine::Space::World);
        }
        const auto start = std::chrono::steady_clock::now();
        bench.runtime.Step(FrameTime);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
// The taps between frames cost far more than the frames; a fixed count keeps the run short.
BENCHMARK(BM_FrameWhileOpeningBox)
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// How many levels a second the bot plays with --fast, from a fresh save: each
// iteration is one whole level (open, every tap, the foam, the claim, the screens
// between), as `boxwright --headless --autoplay N --fast` plays it.
void BM_AutoplayLevel(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("boxwright-bench-autoplay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    Engine::Log::SetQuiet(true);
    Engine::Application::Reset();
    Engine::LaunchOptions options;
    options.headless = options.fast = true;
    options.seed = 1;
    options.saveDir = folder.string();
    {
        Zarel::GameSession session(options);
        Zarel::AutoplayBot bot(session.Runtime(), true);
        if (!session.Begin() || !bot.WaitForGame()) state.SkipWithError("the game did not start");
        double simulated = 0;
        for (auto _ : state) {
            Zarel::AutoplayLevel report;
            const auto start = std::chrono::steady_clock::now();
            if (!bot.PlayLevel(report)) {
                state.SkipWithError(bot.Failure().c_str());
                break;
            }
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            simulated += report.seconds;
        }
        state.SetItemsProcessed(state.iterations());
        state.counters["simulatedSecondsPerLevel"] =
            benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    }
    Engine::Log::SetQuiet(false);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AutoplayLevel)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
