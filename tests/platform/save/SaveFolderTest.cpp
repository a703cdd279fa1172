/*
 * Checks which folder is chosen for saves and that it can be created. Resolve gets the environment
 * as a function, so each case brings its own variables in a map. An explicit folder wins, then
 * XDG_DATA_HOME, then HOME, and with none of them a relative path is left.
 */
#include "platform/save/SaveFolder.h"

#include "platform/log/Log.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <map>

namespace Engine {
namespace {

struct FolderCase {
    const char* name;
    // No value means no option was given and an empty path means a blank one; both fall through to
    // the environment.
    std::optional<std::filesystem::path> saveDir;
    std::map<std::string, std::string> environment;
    std::filesystem::path expected;
    // GoogleTest finds this through the argument's type and prints the name in place of raw bytes.
    friend void PrintTo(const FolderCase& row, std::ostream* out) { *out << row.name; }
};

class SaveFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SaveFolderTest, FollowsOptionThenXdgThenHome) {
    const FolderCase& c = GetParam();
    LogCapture log;
    const auto environment = [&](const char* name) -> std::optional<std::string> {
        const auto found = c.environment.find(name);
        // An unset variable is told apart from one set to empty text.
        if (found == c.environment.end()) return std::nullopt;
        return found->second;
    };
    EXPECT_EQ(SaveFolder::Resolve(c.saveDir, environment), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFolderTest,
    ::testing::Values(
        FolderCase{
            "OptionWins", "/tmp/mine", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/tmp/mine"},
        FolderCase{
            "XdgDataHome", std::nullopt, {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/boxwright"},
        FolderCase{"HomeWhenXdgUnset", std::nullopt, {{"HOME", "/h"}}, "/h/.local/share/boxwright"},
        FolderCase{"RelativeXdgIsIgnored",
                   std::nullopt,
                   {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}},
                   "/h/.local/share/boxwright"},
        FolderCase{"EmptyOptionIsIgnored",
                   std::filesystem::path(),
                   {{"HOME", "/h"}},
                   "/h/.local/share/boxwright"},
        FolderCase{"NothingSet", std::nullopt, {}, "boxwright"}),
    Testing::CaseName());

TEST(SaveFolderPrepare, CreatesTheFolder) {
    Testing::TempFolder folder;
    // Both levels are absent, so creating only the last one would fail.
    const auto target = folder / "a" / "b";
    EXPECT_EQ(SaveFolder::Prepare(target), target);
    EXPECT_TRUE(std::filesystem::is_directory(target));
}

} // namespace
} // namespace Engine
