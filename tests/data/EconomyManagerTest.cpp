/*
 * Checks what opening a box pays and what a room pack costs. The payout is compared with the
 * remote value itself rather than a number, so retuning that value leaves these tests valid.
 */
#include "data/EconomyManager.h"

#include "data/DVR.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using EconomyManagerTest = Test::EngineTest;

TEST_F(EconomyManagerTest, AnOpenedBoxPaysTheRemoteCoinsPerBoxWhateverTheMovesLeft) {
    const Zarel::EconomyManager* economy =
        assets.Get<Zarel::EconomyManager>("data/catalogue/EconomyManager");
    ASSERT_NE(economy, nullptr);
    EXPECT_EQ(economy->CoinsForBoxOpened(0), Zarel::DVR::COINS_PER_BOX());
    // Five and zero must pay alike: the argument has no influence on the payout.
    EXPECT_EQ(economy->CoinsForBoxOpened(5), economy->CoinsForBoxOpened(0));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(EconomyManagerTest, WithoutConfigurationTheRemoteDefaultPaysAndTheFaultIsLogged) {
    // The asset holds nothing but its type, so the payout has to come from the fallback, with
    // exactly one error logged.
    assets.AddRaw("data/test/Bare", {{"type", "EconomyManager"}});
    EXPECT_EQ(assets.Get<Zarel::EconomyManager>("data/test/Bare")->CoinsForBoxOpened(0),
              Zarel::DVR::COINS_PER_BOX());
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(EconomyManagerPrices, ARoomPackCostsByItsPriceTier) {
    EXPECT_EQ(Zarel::EconomyManager::RoomPackPrice(Zarel::ItemGroupDefinition::PriceTier::Normal),
              300);
    EXPECT_EQ(
        Zarel::EconomyManager::RoomPackPrice(Zarel::ItemGroupDefinition::PriceTier::Expensive),
        600);
}

} // namespace
