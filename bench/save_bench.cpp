// Writing and reading a late-game save: 200 owned items, 100 puzzles waiting, 6 build
// slots and 20 decorated rooms. Writing includes the flushes that make it crash-safe.

#include "platform/log/Log.h"
#include "platform/save/JsonFile.h"
#include "platform/save/SaveStore.h"
#include "save/SaveData110.h"
#include "save/SaveGameFile.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Builds the same record on each call, so the benchmarks all measure the same data. The names only
// need the right shape and count; they are not looked up in a catalogue here.
Zarel::SaveData110 LargeSave() {
    Zarel::SaveData110 save;
    save.level = 480;
    save.money = 123456;
    save.buildSlotsOpen = 6;
    for (int i = 0; i < 200; ++i)
        save.items.push_back("Item_" + std::to_string(i));
    // The modulo makes the 100 puzzles share 17 box ids: entry 17 is Box_0 again, with
    // Item_17_Part1.
    for (int i = 0; i < 100; ++i)
        save.backlog.push_back({Zarel::BoxId("Box_" + std::to_string(i % 17)),
                                "Item_" + std::to_string(i) + "_Part1"});
    // Numbering starts at 200, so the slots hold Item_200 to Item_205, none of which is among the
    // owned Item_0 to Item_199.
    for (int i = 0; i < 6; ++i)
        save.buildSlots.emplace_back(
            Zarel::SlotData(Zarel::ItemId("Item_" + std::to_string(200 + i)), {0, 1, 2, 4}));
    for (int i = 0; i < 20; ++i) {
        save.openRooms.push_back("Room_" + std::to_string(i));
        Zarel::RoomDecorationSaveData decoration(Zarel::RoomId("Room_" + std::to_string(i)));
        decoration.open = {0, 1, 2};
        // Stays within the three open choices: room 4 gets 1, room 5 gets 2.
        decoration.current = i % 3;
        save.roomDecorations.push_back(decoration);
    }
    for (int i = 0; i < 30; ++i)
        save.timeChallenges[i] = 1 + i % 2;
    save.archetypePuzzlesSolved = {
        {"Small", 200}, {"Medium", 150}, {"Big", 80}, {"Long", 30}, {"Flat", 20}};
    save.orderTypeCount = {{"free", 90}, {"rare", 40}, {"epic", 12}};
    return save;
}

// Owns a temporary folder for one benchmark run. The process id in its name keeps two runs at the
// same time out of each other's files.
class BenchFolder {
public:
    BenchFolder()
        : path(std::filesystem::temp_directory_path() /
               ("boxwright-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~BenchFolder() {
        // The overload taking an error code reports a failed removal instead of throwing, which
        // from a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

void SaveEncode(benchmark::State& state) {
    // Built before the loop, so the time covers only ToJson and the dump to text.
    const Zarel::SaveData110 save = LargeSave();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = Engine::DumpJson(save.ToJson());
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveEncode);

void SaveDecode(benchmark::State& state) {
    // The record is wrapped under the key that the loop asks for with at(), which throws if the
    // key is absent.
    const std::string text =
        Engine::DumpJson(nlohmann::json{{"SaveData100", LargeSave().ToJson()}});
    for (auto _ : state) {
        std::string whyNot;
        const auto document = Engine::ParseJsonObject(text, whyNot);
        Engine::ReadProblems problems;
        Zarel::SaveData110 save =
            Zarel::SaveGameFile::ReadRecord(document->at("SaveData100"), problems);
        benchmark::DoNotOptimize(save.items.data());
    }
}
BENCHMARK(SaveDecode);

void SaveWriteToDisk(benchmark::State& state) {
    BenchFolder folder;
    const Zarel::SaveData110 save = LargeSave();
    // Declared after the folder, so it is destroyed before the folder is removed. One object
    // serves every iteration, each writing the same record again.
    Zarel::SaveGameFile file(folder.path);
    for (auto _ : state)
        benchmark::DoNotOptimize(file.Write(save));
}
BENCHMARK(SaveWriteToDisk)->Unit(benchmark::kMicrosecond);

void SaveReadFromDisk(benchmark::State& state) {
    BenchFolder folder;
    Zarel::SaveGameFile(folder.path).Write(LargeSave());
    for (auto _ : state) {
        // A new SaveGameFile for each read, so nothing kept in the object by an earlier Load can
        // shorten the next one.
        Zarel::SaveData110 save = Zarel::SaveGameFile(folder.path).Load();
        benchmark::DoNotOptimize(save.items.data());
    }
}
BENCHMARK(SaveReadFromDisk)->Unit(benchmark::kMicrosecond);

} // namespace
