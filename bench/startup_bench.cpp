#include "BenchGame.h"
#include "box/BoxDB.h"
#include "catalogue/ItemDB.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/save/JsonFile.h"
#include "platform/scene/Runtime.h"
#include "platform/sdk/Sdk.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// From an empty asset database to the second frame of the Main scene: every file the
// first screen needs read, parsed and built, and the level mode entered. The game is torn
// down outside the timing (measured on its own below).
void BM_StartMainScene(benchmark::State& state) {
    for (auto _ : state) {
        auto game = std::make_unique<Bench::BenchGame>(1);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartMainScene)->Unit(benchmark::kMillisecond);

// Tearing down the game of the Main scene after its second frame: every object, template
// and parsed file released.
void BM_TearDownMainScene(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Bench::BenchGame>(1);
        state.ResumeTiming();
        game.reset();
    }
}
BENCHMARK(BM_TearDownMainScene)->Unit(benchmark::kMillisecond);

// A fresh database over the shipped assets, with a runtime to build templates in.
struct FreshAssets {
    FreshAssets() : assets(Engine::AssetDatabase::DefaultRoot()) { runtime.SetAssets(&assets); }
    Engine::LogCapture quiet;
    Engine::Sdk sdk;
    Engine::Sdk::Scope scope{sdk};
    Engine::Runtime runtime;
    Engine::AssetDatabase assets;
};

// Loading the shipped box catalogue and making it ready for its first question, from a
// fresh database.
void BM_InitialiseBoxCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<FreshAssets>();
        state.ResumeTiming();
        auto* boxes = fresh->assets.Get<Zarel::BoxDB>("data/catalogue/BoxDB");
        boxes->Init();
        benchmark::DoNotOptimize(boxes->GetArchetypeId("Sofa_Base"));
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InitialiseBoxCatalogue)->Unit(benchmark::kMillisecond);

// Loading the shipped item catalogue (the house and every item template) and building
// its maps, from a fresh database.
void BM_InitialiseItemCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<FreshAssets>();
        state.ResumeTiming();
        auto* items = fresh->assets.Get<Zarel::ItemDB>("data/catalogue/ItemDB");
        items->Init();
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InitialiseItemCatalogue)->Unit(benchmark::kMillisecond);

// Reading and parsing every asset file once, building nothing.
void BM_ParseEveryAssetFile(benchmark::State& state) {
    const std::vector<std::string> paths =
        Engine::AssetDatabase(Engine::AssetDatabase::DefaultRoot()).List("");
    for (auto _ : state) {
        Engine::AssetDatabase assets(Engine::AssetDatabase::DefaultRoot());
        for (const std::string& path : paths)
            benchmark::DoNotOptimize(assets.Raw(path));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(paths.size()));
}
BENCHMARK(BM_ParseEveryAssetFile)->Unit(benchmark::kMillisecond);

// Parsing the largest template's text (the house), already in memory: the parser and the
// document it builds, without the file system.
void BM_ParseHouseText(benchmark::State& state) {
    std::string why;
    const std::optional<std::string> text =
        Engine::ReadSmallFile(Engine::AssetDatabase::DefaultRoot() / "prefabs/house/House.json",
                              Engine::AssetDatabase::MaxFileBytes, why);
    if (!text) {
        state.SkipWithError(("the house template cannot be read: " + why).c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::ParseJsonObject(*text, why));
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(text->size()));
}
BENCHMARK(BM_ParseHouseText)->Unit(benchmark::kMillisecond);

} // namespace
