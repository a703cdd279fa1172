/*
 * Checks how many gems GemCount gives for a level and how much shared randomness it uses up. Both
 * tests seed Engine::Random first, so their draws repeat from run to run.
 */
#include "box/SpecialPartFreeCoinGems.h"
#include "platform/random/Random.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using Zarel::SpecialPartFreeCoinGems;

TEST(CoinGemCountTest, TheFirstSixLevelsBurstFiveGemsAndLaterOnesTwoToFive) {
    Engine::Random::InitState(7);
    for (int level = 1; level <= SpecialPartFreeCoinGems::GenerousLevels; ++level)
        EXPECT_EQ(SpecialPartFreeCoinGems::GemCount(level), 5) << "level " << level;
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(SpecialPartFreeCoinGems::GemCount(SpecialPartFreeCoinGems::GenerousLevels + 1));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
}

TEST(CoinGemCountTest, EveryLevelDrawsOnceSoThatASeedReplaysTheSameBursts) {
    Engine::Random::InitState(9);
    SpecialPartFreeCoinGems::GemCount(3);
    // The next shared value shows how far the stream has moved: it matches after levels 3 and 30
    // only if both calls left the stream at the same point.
    const float afterEarly = Engine::Random::Value();
    Engine::Random::InitState(9);
    SpecialPartFreeCoinGems::GemCount(30);
    EXPECT_EQ(Engine::Random::Value(), afterEarly);
}

} // namespace
