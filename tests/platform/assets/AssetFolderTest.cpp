/*
 * Checks how the assets folder is found in two stages. Candidates turns the command-line option,
 * the environment value and the executable's path into an ordered list, without needing the
 * folders to exist. Choose then looks at the disk and takes the first entry that holds the game.
 */
#include "platform/assets/AssetFolder.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

std::vector<std::string> Origins(const std::vector<AssetFolder::Candidate>& candidates) {
    std::vector<std::string> out;
    for (const auto& c : candidates)
        out.push_back(c.origin);
    return out;
}

TEST(AssetFolder, AnExplicitChoiceIsTheOnlyCandidate) {
    const std::filesystem::path exe = "/opt/game/bin/boxwright";
    // The option wins when both are given, and no fallback is added that could hide a mistyped
    // path.
    const auto fromOption = AssetFolder::Candidates("/my/assets", "/env/assets", exe);
    ASSERT_EQ(fromOption.size(), 1u);
    EXPECT_EQ(fromOption[0].folder, "/my/assets");
    const auto fromEnvironment = AssetFolder::Candidates(std::nullopt, "/env/assets", exe);
    ASSERT_EQ(fromEnvironment.size(), 1u);
    EXPECT_EQ(fromEnvironment[0].origin, "BOXWRIGHT_ASSETS");
}

TEST(AssetFolder, LooksBesideTheExecutableThenUnderItsPrefixThenInTheSourceTree) {
    // An empty environment value counts as unset, so the search goes on from the executable:
    // /opt/game/bin first, then its parent /opt/game.
    const auto candidates =
        AssetFolder::Candidates(std::nullopt, std::string(), "/opt/game/bin/boxwright");
    ASSERT_GE(candidates.size(), 3u);
    EXPECT_EQ(candidates[0].folder, "/opt/game/bin/assets");
    EXPECT_EQ(candidates[1].folder, "/opt/game/share/boxwright/assets");
    EXPECT_EQ(Origins(candidates).back(), "source tree");
}

TEST(AssetFolder, ChoosesTheFirstFolderThatHoldsTheGame) {
    Testing::TempFolder root;
    std::filesystem::create_directories(root / "empty");
    std::filesystem::create_directories(root / "game/scenes");
    root.Write("game/scenes/Main.json", "{}");
    const auto found = AssetFolder::Choose(
        {{root / "missing", "a"}, {root / "empty", "b"}, {root / "game", "c"}, {root / "x", "d"}});
    EXPECT_TRUE(found.usable);
    EXPECT_EQ(found.origin, "c");

    // A folder is named even on failure, so callers must check usable before using it.
    const auto none = AssetFolder::Choose({{root / "missing", "a"}, {root / "empty", "b"}});
    EXPECT_FALSE(none.usable);
    EXPECT_EQ(none.folder, root / "empty");
}

} // namespace
} // namespace Engine
