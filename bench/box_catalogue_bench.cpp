#include "box/Box.h"
#include "box/BoxDB.h"
#include "box/PuzzleGenerator.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ObjectTree.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/sdk/Sdk.h"
#include "save/SaveGameManager.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// The shipped box catalogue and puzzle generator over a save of their own.
struct ShippedCatalogue {
    ShippedCatalogue() : assets(Engine::AssetDatabase::DefaultRoot()) {
        runtime.SetAssets(&assets);
        save =
            Engine::GameObject::Create("SaveGameManager")->AddComponent<Zarel::SaveGameManager>();
        boxes = assets.Get<Zarel::BoxDB>("data/catalogue/BoxDB");
        generator = assets.Get<Zarel::PuzzleGenerator>("data/catalogue/PuzzleGenerator");
        boxes->Init();
        while (save->Level() < 10)
            save->OnLevelDone(); // past the start boxes
    }

    Engine::LogCapture quiet;
    Engine::Sdk sdk;
    Engine::Sdk::Scope scope{sdk};
    Engine::Runtime runtime;
    Engine::AssetDatabase assets;
    Zarel::SaveGameManager* save = nullptr;
    Zarel::BoxDB* boxes = nullptr;
    Zarel::PuzzleGenerator* generator = nullptr;
};

// Three parts of three archetypes; arg 0: early in each archetype's progression, arg 1:
// every progression used up, so each box is a seeded random pick with redraws.
void BM_PuzzlesForABatchOfThreeParts(benchmark::State& state) {
    ShippedCatalogue game;
    if (state.range(0) == 1)
        for (const auto& [archetype, list] : game.boxes->ArchetypeToBoxes())
            for (std::size_t i = 0; i < list.size(); ++i)
                game.save->PuzzleSolved(archetype);
    const std::vector<std::string> parts{"Sofa_Base", "Sofa_ArmLeft", "Toilet_Bowl"};
    Engine::SystemRandom random(42);
    for (auto _ : state)
        benchmark::DoNotOptimize(game.generator->GetPuzzleDefinitions(parts, random));
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_PuzzlesForABatchOfThreeParts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int ObjectCount(const Engine::Transform& t) {
    int count = 1;
    for (const Engine::Transform* child : t.Children())
        count += ObjectCount(*child);
    return count;
}

// Copying the template with the most objects into the scene, every creation callback
// of the copy included; the copy is destroyed outside the timing.
void BM_InstantiateTheLargestBox(benchmark::State& state) {
    ShippedCatalogue game;
    const Zarel::Box* largest = nullptr;
    for (const auto& box : game.boxes->AllBoxes())
        if (!largest || ObjectCount(*box->transform()) > ObjectCount(*largest->transform()))
            largest = box.Get();
    state.SetLabel(largest->Id().Id() + ", " + std::to_string(ObjectCount(*largest->transform())) +
                   " objects");
    for (auto _ : state) {
        Engine::GameObject* copy = Engine::Instantiate(*largest->gameObject());
        state.PauseTiming();
        game.runtime.DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateTheLargestBox)->Unit(benchmark::kMicrosecond);

} // namespace
