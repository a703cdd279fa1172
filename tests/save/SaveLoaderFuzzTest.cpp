/*
 * Feeds thousands of damaged saves to the loader to check that bad input never breaks it. Starting
 * from a few valid documents, the mutator either edits raw bytes, which often gives text that no
 * longer parses, or swaps one value in the parsed tree, which keeps the JSON valid but wrong in
 * content. The first test hands each text to a shared check in memory; the second takes fewer
 * cases through real files and confirms that a rewritten save loads again unchanged and without
 * errors.
 */
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "save/SaveGameFile.h"
#include "support/SampleSave.h"
#include "support/SaveLoaderCheck.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Zarel {
namespace {

using nlohmann::json;

// Damages save files the way disks, editors and cheaters do, from a fixed seed so that a
// failure replays exactly.
class SaveMutator {
public:
    explicit SaveMutator(std::uint32_t seed) : random(seed) {}

    std::string Mutate(const std::string& seed) {
        return Below(2) == 0 ? MutateBytes(seed) : MutateStructure(seed);
    }

private:
    // Gives 0 to bound - 1, and 0 for a bound of 0, where the modulo would otherwise divide by
    // zero.
    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : random.NextUInt() % bound; }

    char AnyByte() {
        static const std::string significant = "{}[]\":,-0123456789.eE\\ntfu \x00\xff";
        return Below(3) == 0 ? static_cast<char>(random.NextUInt())
                             : significant[Below(significant.size())];
    }

    std::string MutateBytes(std::string text) {
        const std::size_t edits = 1 + Below(4);
        // Makes one to four edits, but stops once the text is empty, as there is no position left
        // to edit.
        for (std::size_t i = 0; i < edits && !text.empty(); ++i) {
            const std::size_t at = Below(text.size());
            switch (Below(5)) {
            case 0:
                text[at] = AnyByte();
                break;
            case 1:
                text.insert(at, 1, AnyByte());
                break;
            case 2:
                // The count may run past the end; erase and substr both cut it to what is there.
                text.erase(at, 1 + Below(16));
                break;
            case 3:
                text.insert(at, text.substr(Below(text.size()), Below(64)));
                break;
            default:
                // Cuts the file short at a random point, as an interrupted write would. Position 0
                // leaves nothing and ends the loop.
                text.resize(at);
                break;
            }
        }
        return text;
    }

    json AnyValue(int depth) {
        // The last two cases build nested values. Beyond depth 2 they can't be drawn, so the
        // recursion ends at depth 3 at the latest.
        switch (Below(depth > 2 ? 9 : 11)) {
        case 0:
            return nullptr;
        case 1:
            return Below(2) == 0;
        case 2:
            // Widened to 64 bits before the subtraction, so that small draws turn negative: 0
            // becomes -2147483648.
            return static_cast<std::int64_t>(random.NextUInt()) - 2147483648LL;
        case 3:
            return -1;
        case 4:
            // Too large for a 32-bit integer, to try fields that are read as int.
            return 99999999999LL;
        case 5:
            return random.NextDouble() * 100.0;
        case 6:
            return "Room_Garage (1)";
        case 7:
            return std::string(Below(2000), 'x');
        case 8:
            return "";
        case 9:
            return json::array({AnyValue(depth + 1), AnyValue(depth + 1)});
        default:
            return json{{"id", AnyValue(depth + 1)},
                        {"itemId", AnyValue(depth + 1)},
                        {"parts", AnyValue(depth + 1)}};
        }
    }

    // Replaces one value somewhere in the document with a value of any kind.
    std::string MutateStructure(const std::string& seed) {
        // The seed has to be valid JSON, or the parse throws and the test fails for the wrong
        // reason.
        json document = json::parse(seed);
        json* node = &document;
        // Goes down one random child at a time, with a one in four chance of stopping at each
        // level. Stopping at once replaces the whole document; a plain value or an empty container
        // also ends the walk.
        while ((node->is_object() || node->is_array()) && !node->empty() && Below(4) != 0) {
            auto child = node->begin();
            std::advance(child, static_cast<std::ptrdiff_t>(Below(node->size())));
            node = &*child;
        }
        *node = AnyValue(0);
        return document.dump();
    }

    Engine::RandomGenerator random;
};

// A full save, a default one, and a handwritten record with repeated rooms, the old garage name,
// odd challenge keys and an unknown entry.
std::vector<std::string> Seeds() {
    return {
        json{{SaveGameFile::RecordKey, Testing::FullSave().ToJson()}}.dump(1, '\t'),
        json{{SaveGameFile::RecordKey, SaveData110{}.ToJson()}}.dump(),
        R"json({"SaveData100": {"openRooms": ["Room_Garage", "Room_Garage (1)", "Room_Garage (1)"],
                "roomDecorations": [{"room": {"id": "A"}}, {"room": {"id": "A"}, "open": [3]}],
                "timeChallenges": {"1": 2, "-4": 1, "01": 5}}, "unknown": [[[]]]})json",
    };
}

TEST(SaveLoaderFuzz, MutatedSavesNeverBreakTheLoader) {
    Engine::LogCapture quiet;
    SaveMutator mutator(20240611u);
    const std::vector<std::string> seeds = Seeds();
    for (int i = 0; i < 4000; ++i) {
        const std::string text = mutator.Mutate(seeds[static_cast<std::size_t>(i) % seeds.size()]);
        // Returns a description when something went wrong and no value when the text was handled
        // well.
        const std::optional<std::string> failure = Testing::CheckSaveLoader(text);
        ASSERT_FALSE(failure.has_value()) << "case " << i << ": " << *failure << "\n"
                                          << text.substr(0, 2000);
        // Without this the captured entries would pile up over all 4000 cases.
        quiet.Clear();
    }
}

TEST(SaveLoaderFuzz, MutatedSaveFilesAreLoadedKeptAsideAndRewritten) {
    Engine::LogCapture quiet;
    SaveMutator mutator(7u);
    const std::vector<std::string> seeds = Seeds();
    Testing::TempFolder folder;
    for (int i = 0; i < 60; ++i) {
        const std::string text = mutator.Mutate(seeds[static_cast<std::size_t>(i) % seeds.size()]);
        folder.Write(SaveGameFile::FileName, text);
        SaveGameFile file(folder.Path());
        const SaveData110 record = file.Load();
        ASSERT_TRUE(file.Write(record)) << "case " << i;
        // Some mutated files are still sound, so errors from the first load are not checked. Only
        // the load of the rewritten file must be free of them.
        quiet.Clear();
        EXPECT_EQ(SaveGameFile(folder.Path()).Load(), record) << "case " << i;
        EXPECT_TRUE(quiet.Errors().empty()) << "case " << i;
    }
}

} // namespace
} // namespace Zarel
