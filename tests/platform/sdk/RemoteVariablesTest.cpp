/*
 * Checks what a read of a remote variable gives for a missing, a sound and a damaged configuration
 * file. A test writes the file into a temporary folder if it wants one, then asks for a fresh Sdk
 * on that folder and reads variables by key, passing a default each time. The captured log shows
 * whether falling back to the default was silent or reported.
 */
#include "platform/sdk/RemoteVariables.h"

#include "platform/log/Log.h"
#include "platform/sdk/Sdk.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class RemoteVariablesTest : public ::testing::Test {
protected:
    void WriteConfig(std::string_view text) const { folder.Write(RemoteVariables::FileName, text); }
    // Replaces the Sdk of any earlier call, so references taken from that one are no longer valid.
    Sdk& FreshSdk() {
        sdk = std::make_unique<Sdk>(folder.Path());
        return *sdk;
    }

    // Declared before the Sdk so that the folder and the log capture outlive it, as members are
    // destroyed in reverse order.
    Testing::TempFolder folder;
    LogCapture log;
    std::unique_ptr<Sdk> sdk;
};

TEST_F(RemoteVariablesTest, WithoutConfigurationEveryReadGivesItsDefault) {
    const RemoteVariables& remote = FreshSdk().remoteVariables;
    EXPECT_EQ(remote.GetInt("I_IS_INTERVAL", 45), 45);
    EXPECT_FALSE(remote.GetBool("B_MOVES", false));
    EXPECT_FLOAT_EQ(remote.GetFloat("F_SPEED", 1.5f), 1.5f);
    EXPECT_EQ(remote.GetString("S_THEME", "summer"), "summer");
    // Having no file is an ordinary state and must not be logged.
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(RemoteVariablesTest, ConfigurationFileOverridesKeysOfTheRightKind) {
    WriteConfig(R"({"I_FIRST_IS": 6, "B_MOVES": true, "F_SPEED": 2, "S_THEME": "winter"})");
    const RemoteVariables& remote = FreshSdk().remoteVariables;
    EXPECT_EQ(remote.GetInt("I_FIRST_IS", 4), 6);
    EXPECT_TRUE(remote.GetBool("B_MOVES", false));
    // The file holds the whole number 2, which a float read accepts. The opposite case, 1.5 read
    // as an int, is refused in the next test.
    EXPECT_FLOAT_EQ(remote.GetFloat("F_SPEED", 1.0f), 2.0f);
    EXPECT_EQ(remote.GetString("S_THEME", "summer"), "winter");
    EXPECT_EQ(remote.GetInt("I_COINS_PER_BOX", 100), 100);
}

TEST_F(RemoteVariablesTest, ValueOfTheWrongKindFallsBackWithOneWarning) {
    // Four mismatches: text for an int, a number for a bool, a fraction for an int, and
    // 99999999999, which is beyond 2147483647, the largest 32-bit int.
    WriteConfig(
        R"({"I_FIRST_IS": "six", "B_MOVES": 1, "I_COINS_PER_BOX": 1.5, "I_HUGE": 99999999999})");
    const RemoteVariables& remote = FreshSdk().remoteVariables;
    // Three rounds make twelve fallbacks, against the four warnings expected below.
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(remote.GetInt("I_FIRST_IS", 4), 4);
        EXPECT_FALSE(remote.GetBool("B_MOVES", false));
        EXPECT_EQ(remote.GetInt("I_COINS_PER_BOX", 100), 100);
        EXPECT_EQ(remote.GetInt("I_HUGE", 7), 7);
    }
    ASSERT_THAT(log.Warnings(), SizeIs(4)) << "one warning per key, not per read";
    EXPECT_THAT(log.Warnings().front(), HasSubstr("I_FIRST_IS"));
}

TEST_F(RemoteVariablesTest, DamagedFileIsReportedAndIgnored) {
    // The text breaks off after the comma, so the file is rejected as a whole: even the complete
    // entry with 6 gives way to the default 4.
    WriteConfig(R"({"I_FIRST_IS": 6,)");
    EXPECT_EQ(FreshSdk().remoteVariables.GetInt("I_FIRST_IS", 4), 4);
    EXPECT_THAT(log.Errors(), SizeIs(1));
    EXPECT_TRUE(folder.Exists(RemoteVariables::FileName))
        << "the publisher's file is not ours to move";
}

TEST_F(RemoteVariablesTest, ValueArrivingLaterTakesEffectAtTheNextRead) {
    RemoteVariables& remote = FreshSdk().remoteVariables;
    EXPECT_EQ(remote.GetInt("I_ENVIRONMENT", 1), 1);
    // The key has already been read once with its default, so a result remembered from that read
    // would fail here. The override of 0 must also count as a value, not as nothing set.
    remote.SetOverride("I_ENVIRONMENT", 0);
    EXPECT_EQ(remote.GetInt("I_ENVIRONMENT", 1), 0);
}

} // namespace
} // namespace Engine
