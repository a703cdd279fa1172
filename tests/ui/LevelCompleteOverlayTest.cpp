#include "ui/LevelCompleteOverlay.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace {

struct ClaimCase {
    std::string name;
    int level;
    int money;
    int amount;
    int paid;
};

class ClaimPaid : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(ClaimPaid, TheTopUpLevelLeavesThePlayerWithSevenHundredFifty) {
    const ClaimCase& c = GetParam();
    EXPECT_EQ(Zarel::LevelCompleteOverlay::ClaimAmount(c.level, c.money, c.amount), c.paid);
}

INSTANTIATE_TEST_SUITE_P(Claims, ClaimPaid,
                         ::testing::Values(ClaimCase{"TopUp", 6, 100, 20, 650}, ClaimCase{"DoubledNotTopped", 6, 740, 40, 40},
                                           ClaimCase{"OtherLevel", 7, 100, 20, 20}, ClaimCase{"Rich", 6, 2000, 20, 20}),
                         Testing::CaseName());

} // namespace
