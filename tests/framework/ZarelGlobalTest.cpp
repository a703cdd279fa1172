/*
 * Checks the slot behind ZarelGlobal::Instance() by way of the asset store: the asset loaded first
 * takes it, and asking with nothing loaded gives null and one logged error.
 */
#include "framework/ZarelGlobal.h"

#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace {

using ZarelGlobalTest = Test::EngineTest;
using Zarel::Base::ZarelGlobal;

TEST_F(ZarelGlobalTest, LoadingRegistersTheFirstAndLaterOnesDoNotReplaceIt) {
    assets.AddRaw("data/test/globalA", Engine::Json::parse(R"({"type": "ZarelGlobal"})"));
    assets.AddRaw("data/test/globalB", Engine::Json::parse(R"({"type": "ZarelGlobal"})"));
    auto* a = assets.Get<ZarelGlobal>("data/test/globalA");
    // Loaded only for its side effect; the slot must still hold the first asset afterwards.
    assets.Get<ZarelGlobal>("data/test/globalB");
    EXPECT_EQ(ZarelGlobal::Instance(), a);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ZarelGlobalTest, NoneLoadedLogsAndAnswersNone) {
    EXPECT_EQ(ZarelGlobal::Instance(), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Can't find any instance of singleton"});
}

} // namespace
