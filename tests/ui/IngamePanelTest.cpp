/*
 * Tables the rule for which levels earn a token, calling the panel's static function directly, so
 * no scene or save is needed.
 */
#include "ui/IngamePanel.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct TokenCase {
    std::string name;
    int level;
    int first;
    int interval;
    bool nineSlot;
    bool earns;
};

class TokenPacing : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenPacing, FromTheFirstTokenLevelEveryIntervalWhileTheMachineIsOn) {
    const TokenCase& c = GetParam();
    EXPECT_EQ(Zarel::IngamePanel::LevelEarnsToken(c.level, c.first, c.interval, c.nineSlot),
              c.earns);
}

// With first level 3 and interval 2, levels 3 and 5 earn and 4 does not. An interval of 0 cannot
// be used as a divisor, so it has its own cases: level 3 still earns, level 5 does not. With -1,
// level 8 earns too.
INSTANTIATE_TEST_SUITE_P(Levels, TokenPacing,
                         ::testing::Values(TokenCase{"BeforeTheFirst", 2, 3, 2, true, false},
                                           TokenCase{"TheFirst", 3, 3, 2, true, true},
                                           TokenCase{"BetweenIntervals", 4, 3, 2, true, false},
                                           TokenCase{"OneIntervalOn", 5, 3, 2, true, true},
                                           TokenCase{"MachineOff", 5, 3, 2, false, false},
                                           TokenCase{"ZeroIntervalFirst", 3, 3, 0, true, true},
                                           TokenCase{"ZeroIntervalLater", 5, 3, 0, true, false},
                                           TokenCase{"EveryLevel", 8, 3, -1, true, true}),
                         Testing::CaseName());

} // namespace
