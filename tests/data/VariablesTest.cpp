/*
 * Checks which environment the game's variables select: the one at a remotely set index, with
 * fallbacks for a bad index, a missing configuration and an empty list. The parameterised cases
 * use the shipped asset, while the last two tests build incomplete ones in memory. Log contents
 * are part of the result, since the fallbacks differ in what they report.
 */
#include "data/Variables.h"

#include "platform/sdk/Sdk.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace Zarel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class VariablesTest : public Test::EngineTest {
protected:
    Variables* Authored() { return assets.Get<Variables>("data/config/Variables"); }

    // The SDK must be declared before the scope that refers to it: members are destroyed in
    // reverse order, so the scope ends first.
    Engine::Sdk sdk;
    Engine::Sdk::Scope scope{sdk};
};

// An empty remote means that no override is set, which is not the same as an override of 0: the
// former yields Peach, the latter Sky.
struct EnvironmentCase {
    const char* name;
    std::optional<int> remote;
    const char* expected;
    bool warns = false; // an index past the authored ones is said, once
    friend void PrintTo(const EnvironmentCase& row, std::ostream* out) { *out << row.name; }
};

class CurrentEnvironment : public VariablesTest,
                           public ::testing::WithParamInterface<EnvironmentCase> {};

// The game authors two environments, Sky then Peach.
TEST_P(CurrentEnvironment, IsTheRemoteIndexOrElseTheFirst) {
    // The override has to be in place before the first query below.
    if (GetParam().remote) sdk.remoteVariables.SetOverride("I_ENVIRONMENT", *GetParam().remote);
    Variables* variables = Authored();
    ASSERT_NE(variables, nullptr);
    EXPECT_EQ(variables->GetCurrentEnvironment(), assets.Get<EnvironmentData>(GetParam().expected));
    // Asks again so that the count proves the warning is not repeated: index 5 leaves one entry
    // after two calls, index 1 none.
    variables->GetCurrentEnvironment();
    EXPECT_EQ(log.Entries().size(), GetParam().warns ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurrentEnvironment,
    ::testing::Values(EnvironmentCase{"DefaultIsTheSecond", std::nullopt,
                                      "data/environments/Peach"},
                      EnvironmentCase{"Zero", 0, "data/environments/Sky"},
                      EnvironmentCase{"One", 1, "data/environments/Peach"},
                      EnvironmentCase{"PastTheEnd", 5, "data/environments/Sky", true},
                      EnvironmentCase{"Negative", -1, "data/environments/Sky", true}),
    Testing::CaseName());

TEST_F(VariablesTest, WithoutEnvironmentsTheAnswerIsNoneAfterAnError) {
    assets.AddRaw("test/Bare", {{"type", "Variables"}, {"config", "@data/config/ZarelConfig"}});
    Variables* bare = assets.Get<Variables>("test/Bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetCurrentEnvironment(), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("no environment")));
}

// No override is set here either, yet the answer is Sky and not the Peach that the authored asset
// gives by default.
TEST_F(VariablesTest, WithoutConfigurationTheFirstEnvironmentIsUsed) {
    assets.AddRaw("test/Unconfigured",
                  {{"type", "Variables"},
                   {"environments", {"@data/environments/Sky", "@data/environments/Peach"}}});
    Variables* unconfigured = assets.Get<Variables>("test/Unconfigured");
    ASSERT_NE(unconfigured, nullptr);
    EXPECT_EQ(unconfigured->GetCurrentEnvironment(),
              assets.Get<EnvironmentData>("data/environments/Sky"));
}

} // namespace
} // namespace Zarel
