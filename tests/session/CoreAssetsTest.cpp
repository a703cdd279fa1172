/*
 * Checks how CoreAssets::FindProblem judges real asset folders on disk: one where every listed
 * core file reads as an empty object, and others where a single file is missing, malformed or
 * holds an array. Each case finishes its folder before opening the database on it.
 */
#include "session/CoreAssets.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace Zarel {
namespace {

// An asset folder whose core files all read as empty objects, but for one.
struct CoreFolder {
    Testing::TempFolder folder;
    CoreFolder() {
        for (const char* path : CoreAssets::Paths)
            Write(path, "{}");
    }
    void Write(const std::string& path, const std::string& content) {
        const std::filesystem::path file = folder / (path + ".json");
        // Paths such as data/config/Variables contain directories, which are made before the file
        // goes in.
        std::filesystem::create_directories(file.parent_path());
        folder.Write((path + ".json"), content);
    }
};

TEST(CoreAssets, AFolderWithEveryCoreFileReads) {
    CoreFolder core;
    Engine::AssetDatabase assets(core.folder.Path());
    EXPECT_FALSE(CoreAssets::FindProblem(assets).has_value());
}

TEST(CoreAssets, NamesTheFileThatCannotBeUsedAndWhy) {
    struct Case {
        const char* content; // null: the file is missing
        const char* why;
    };
    for (const Case& c :
         {Case{nullptr, "missing asset"}, Case{"not json{", "asset is not valid JSON"},
          Case{"[1, 2]", "asset is not a JSON object"}}) {
        CoreFolder core;
        const std::string broken = "data/config/Variables";
        if (c.content)
            core.Write(broken, c.content);
        else
            std::filesystem::remove(core.folder / (broken + ".json"));
        Engine::AssetDatabase assets(core.folder.Path());
        const auto problem = CoreAssets::FindProblem(assets);
        // Stops here when no problem was found, since the next lines read through the optional.
        ASSERT_TRUE(problem) << c.why;
        EXPECT_EQ(problem->file, broken + ".json");
        EXPECT_EQ(problem->why, c.why);
    }
}

} // namespace
} // namespace Zarel
