/*
 * Checks how the configuration asset resolves its values against a remote source. A test calls
 * UseRemote first, which puts the given JSON in a temporary folder and builds an SDK over it, then
 * Config, which loads the asset; the reads that follow see whatever that SDK holds. One
 * parameterized test runs a table of remote documents, where a row pairs the JSON with a callback
 * that checks the resolved values and with the number of warnings expected. The remaining tests
 * change a remote value after loading, or use the variable type without any SDK.
 */
#include "data/ZarelConfig.h"

#include "data/DVR.h"
#include "platform/sdk/Sdk.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Zarel {
namespace {

using ::testing::SizeIs;

// The authored configuration asset over a publisher SDK whose remote side is the data
// folder's remote_config.json, as in a run of the game.
class ZarelConfigTest : public Test::EngineTest {
protected:
    const ZarelConfig& Config() {
        const ZarelConfig* config = assets.Get<ZarelConfig>("data/config/ZarelConfig");
        EXPECT_NE(config, nullptr);
        return *config;
    }
    // An empty document leaves the folder without a file, which stands for a run that has no
    // remote configuration. The file is written before the SDK is built over the folder, so it is
    // in place whenever the SDK looks for it.
    void UseRemote(const nlohmann::json& remote) {
        if (!remote.empty()) folder.Write(Engine::RemoteVariables::FileName, remote.dump());
        sdk = std::make_unique<Engine::Sdk>(folder.Path());
        scope = std::make_unique<Engine::Sdk::Scope>(*sdk);
    }

    // The order of these three matters: members are destroyed from last to first, so the scope
    // goes before the SDK it refers to, and the folder outlasts both.
    Testing::TempFolder folder;
    std::unique_ptr<Engine::Sdk> sdk;
    std::unique_ptr<Engine::Sdk::Scope> scope;
};

struct RemoteCase {
    const char* name;
    nlohmann::json remote;
    std::function<void(const ZarelConfig&)> expect;
    // Rows that leave this out demand that loading and reading log no warning.
    std::size_t warnings = 0;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const RemoteCase& row, std::ostream* out) { *out << row.name; }
};

class RemoteConfiguration : public ZarelConfigTest,
                            public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(RemoteConfiguration, DecidesTheResolvedValues) {
    UseRemote(GetParam().remote);
    GetParam().expect(Config());
    // Counted after the callback, so that warnings raised by its reads are included as well as
    // those from loading.
    EXPECT_THAT(log.Warnings(), SizeIs(GetParam().warnings));
    EXPECT_TRUE(log.Errors().empty());
}

void ExpectInterstitials(const ZarelConfig& config, bool before, bool after) {
    EXPECT_EQ(config.ShowIsBeforeLevel(), before);
    EXPECT_EQ(config.ShowIsAfterLevel(), after);
}

// The default column: paced by time every 45 s with a 70 s cooldown after a rewarded
// video, no interstitial up to level 4 and then before levels only, 100 coins a box,
// no move counter, items straight into the house.
void ExpectDefaults(const ZarelConfig& config) {
    EXPECT_EQ(config.firstIs, 4);
    EXPECT_EQ(config.isInterval, 45);
    EXPECT_EQ(config.rvCooldown(), 70);
    // Setting 0 means before levels only, as the next two checks show; the rows below cover the
    // others: 1 is after only, 2 is both, and 3 or -1 is neither.
    EXPECT_EQ(config.isConfig, 0);
    EXPECT_TRUE(config.ShowIsBeforeLevel());
    EXPECT_FALSE(config.ShowIsAfterLevel());
    EXPECT_EQ(config.coinsPerBox, 100);
    EXPECT_FALSE(config.moves);
    EXPECT_TRUE(config.itemToHouse);
    EXPECT_TRUE(config.sellInBuild);
    EXPECT_FALSE(config.rarityBoxLook);
    EXPECT_EQ(config.maxDuplicatePercent, 30);
    EXPECT_EQ(config.environment, 1);
    EXPECT_FALSE(config.wrongBlink);
    EXPECT_EQ(config.orderSetup, 0);
    EXPECT_FALSE(config.ShowOrderAutomatically());
    EXPECT_EQ(config.levelsPerIs, 0);
    EXPECT_EQ(config.tokenInterval, 2);
    EXPECT_EQ(config.tokenFirst, 3);
    // Flags with the same expected value are joined in one check, so a failure says that one of
    // the group is off but not which.
    EXPECT_TRUE(config.nineSlot && config.autobuild && config.challenges &&
                config.allowDuplicateItems);
    EXPECT_FALSE(config.autoCollectItem || config.autoOrderScreen || config.progressBar);
    EXPECT_TRUE(config.useComplexBox);
    // These come from DVR and not from the config object. AUTO_ORDER_SCREEN is true here while
    // config.autoOrderScreen is false, so the two must not be taken for one setting.
    EXPECT_FALSE(DVR::ENABLE_GDPR() || DVR::ENABLE_IDFA_PREPOPUP());
    EXPECT_TRUE(DVR::ENABLE_IDFA() && DVR::AUTO_ORDER_SCREEN());
}

// An unknown key has to be ignored without a warning. The same holds for interstitial settings 3
// and -1, which are accepted quietly as "none", whereas an order setup of 7 is refused with a
// warning and replaced by its default.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteConfiguration,
    ::testing::Values(
        RemoteCase{"NoRemoteConfiguration", nlohmann::json::object(), ExpectDefaults},
        RemoteCase{"UnknownKeysOnly", {{"I_SEASON", 4}}, ExpectDefaults},
        RemoteCase{"OrderSetupTwoOpensTheOrderScreenByItself",
                   {{"I_ORDER_SETUP", 2}},
                   [](const ZarelConfig& c) {
                       // The field stays false while the method answers true, so the answer comes
                       // from the order setup of 2 and not from this flag.
                       EXPECT_FALSE(c.autoOrderScreen);
                       EXPECT_TRUE(c.ShowOrderAutomatically());
                   }},
        RemoteCase{"OrderSetupOneDoesNot",
                   {{"I_ORDER_SETUP", 1}},
                   [](const ZarelConfig& c) { EXPECT_FALSE(c.ShowOrderAutomatically()); }},
        RemoteCase{"RemoteAutoOrderScreenIsNotRead",
                   {{"B_AUTO_ORDER_SCREEN", true}},
                   [](const ZarelConfig& c) { EXPECT_FALSE(c.ShowOrderAutomatically()); }},
        RemoteCase{"IsConfigOneAfterLevelsOnly",
                   {{"I_IS_CONFIG", 1}},
                   [](const ZarelConfig& c) { ExpectInterstitials(c, false, true); }},
        RemoteCase{"IsConfigTwoBoth",
                   {{"I_IS_CONFIG", 2}},
                   [](const ZarelConfig& c) { ExpectInterstitials(c, true, true); }},
        RemoteCase{"IsConfigThreeNone",
                   {{"I_IS_CONFIG", 3}},
                   [](const ZarelConfig& c) { ExpectInterstitials(c, false, false); }},
        RemoteCase{"IsConfigNegativeNone",
                   {{"I_IS_CONFIG", -1}},
                   [](const ZarelConfig& c) { ExpectInterstitials(c, false, false); }},
        RemoteCase{"RemoteValuesAreRead",
                   {{"I_FIRST_IS", 6},
                    {"I_COINS_PER_BOX", 80},
                    {"B_ITEM_TO_HOUSE", false},
                    {"B_MOVES", true}},
                   [](const ZarelConfig& c) {
                       // Each remote value here differs from its default (4, 100, true and false),
                       // so a silent fallback would fail the row.
                       EXPECT_EQ(c.firstIs, 6);
                       EXPECT_EQ(c.coinsPerBox, 80);
                       EXPECT_FALSE(c.itemToHouse);
                       EXPECT_TRUE(c.moves);
                   }},
        RemoteCase{"WrongTypesFallBackToTheDefaults",
                   {{"I_COINS_PER_BOX", "lots"}, {"B_MOVES", 1}, {"I_FIRST_IS", 2.5}},
                   [](const ZarelConfig& c) {
                       // There is no conversion between types: a string is not a number, 1 is not
                       // true, and 2.5 is not cut to 2. Three bad keys give three warnings, and
                       // the repeated read of coinsPerBox at the end must not add a fourth.
                       EXPECT_EQ(c.coinsPerBox, 100);
                       EXPECT_FALSE(c.moves);
                       EXPECT_EQ(c.firstIs, 4);
                       EXPECT_EQ(c.coinsPerBox, 100) << "a second read warns no more";
                   },
                   3},
        RemoteCase{"NumbersTheGameCannotUseFallBackToTheDefaults",
                   {{"I_COINS_PER_BOX", -2147483648LL},
                    {"I_DUPLICATES_MAX", 250},
                    {"I_ORDER_SETUP", 7},
                    {"I_RV_COOLDOWN", -5}},
                   [](const ZarelConfig& c) {
                       // These values have the right type but lie outside the usable range: a
                       // hugely negative coin count, 250 percent, setup 7 and a cooldown of -5.
                       // That makes four warnings for five reads, because the last one repeats a
                       // key already reported.
                       EXPECT_EQ(c.coinsPerBox, 100);
                       EXPECT_EQ(c.maxDuplicatePercent, 30);
                       EXPECT_EQ(c.orderSetup, 0);
                       EXPECT_EQ(c.rvCooldown(), 70);
                       EXPECT_EQ(c.coinsPerBox, 100) << "a second read warns no more";
                   },
                   4}),
    Testing::CaseName());

TEST_F(ZarelConfigTest, RvCooldownIsResolvedAfreshOnEveryRead) {
    UseRemote({{"I_RV_COOLDOWN", 30}});
    const ZarelConfig& config = Config();
    // The copy carries the getter along, not the number 30, which is why it can answer 90 further
    // down once the remote value has changed.
    const ZarelConfigInt first = config.rvCooldown();
    const ZarelConfigInt second = config.rvCooldown();
    EXPECT_EQ(first.Value(), 30);
    EXPECT_EQ(first.Value(), second.Value());

    // The override wins over the 30 that came from the file.
    sdk->remoteVariables.SetOverride("I_RV_COOLDOWN", 90);
    EXPECT_EQ(config.rvCooldown(), 90);
    EXPECT_EQ(first, 90) << "a variable with a getter follows the remote value";
}

TEST_F(ZarelConfigTest, ValueArrivingAfterStartUpCountsFromTheNextRead) {
    UseRemote(nlohmann::json::object());
    const ZarelConfig& config = Config();
    // This first read finds no remote value and yields the default. It must not be remembered, or
    // the 20 set next would never show.
    EXPECT_EQ(config.isInterval, 45);
    sdk->remoteVariables.SetOverride("I_IS_INTERVAL", 20);
    EXPECT_EQ(config.isInterval, 20);
}

TEST(ZarelConfigVar, AnswersItsGetterOrWithoutOneItsStoredValue) {
    // Without a getter a default-constructed variable falls back to its stored value, which starts
    // at zero. The second check relies on the conversion to bool, which goes through the getter.
    EXPECT_EQ(ZarelConfigInt().Value(), 0);
    EXPECT_TRUE(ZarelConfigBool([] { return true; }));
}

} // namespace
} // namespace Zarel
