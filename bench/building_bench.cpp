#include "BenchGame.h"
#include "building/BuildOverlay.h"
#include "building/BuildSlotUi.h"
#include "building/ItemBuildArea.h"
#include "building/ItemBuildSlot.h"
#include "catalogue/ItemDB.h"
#include "items/ItemPart.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ObjectTree.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Application.h"
#include "platform/scene/Runtime.h"
#include "platform/sdk/Sdk.h"
#include "platform/touch/TouchSimulator.h"
#include "save/SaveGameManager.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr float FrameTime = Bench::BenchGame::FrameTime;

// The game with all six build slots open and each building another item, as a save
// that claims far more open slots than the area holds leaves it once mended.
class FullAreaBench : public Bench::BenchGame {
public:
    FullAreaBench() : BenchGame(3) {
        Zarel::SaveGameManager* save = Zarel::SaveGameManager::Instance();
        for (int i = 0; i < 3; ++i)
            save->OpenBuildSlot();
        const char* items[] = {"Sofa",      "FloorLamp", "CoffeeTable",
                               "Bookshelf", "Aquarium",  "Television"};
        for (int i = 0; i < 6; ++i)
            save->SaveSlot(i, Zarel::SlotData(Zarel::ItemId(items[i]), {0}));
        Area().SetOn(); // a fresh game shows the area only once the first box is open
        fingers.Step(2);
    }

    Zarel::ItemBuildArea& Area() { return *Zarel::LevelMode::Current()->Level()->BuildArea(); }
    Zarel::ItemPart* NewPart() {
        return Engine::Instantiate(
            *Zarel::ItemDB::Game()->GetItemPart(Zarel::ItemId("PottedPlant"), 0));
    }
};

// A freed part handed to a full area of six slots, up to the full-area choice on
// screen: the frame in which the area looks for a slot and offers its answers.
void BM_PlacePartInFullArea(benchmark::State& state) {
    FullAreaBench bench;
    for (auto _ : state) {
        Zarel::ItemPart* part = bench.NewPart();
        bench.Area().PlacePart(part, 0);
        const auto start = std::chrono::steady_clock::now();
        bench.runtime.Step(FrameTime);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!bench.Area().IsOfferingChoice()) {
            state.SkipWithError("the full area offered no choice");
            break;
        }
        Engine::Runtime::Current().Destroy(part->gameObject());
    }
}
BENCHMARK(BM_PlacePartInFullArea)->UseManualTime()->Unit(benchmark::kMicrosecond);

// What the build overlay does every frame: each slot's group placed over its slot
// through the main camera, its badge showing the slot's progress.
void BM_BuildOverlayPlacement(benchmark::State& state) {
    FullAreaBench bench;
    Zarel::BuildOverlay* overlay = bench.Area().Overlay();
    if (!overlay) {
        state.SkipWithError("no build overlay");
        return;
    }
    for (auto _ : state)
        for (const auto& slot : bench.Area().Slots())
            if (Zarel::BuildSlotUi* group = overlay->UiOf(*slot)) group->Follow();
}
BENCHMARK(BM_BuildOverlayPlacement)->Unit(benchmark::kMicrosecond);

} // namespace
