/*
 * Checks that the coin counter's number and the money in the save end up equal, however the money
 * changes. The fixture starts the game with 400 coins, and the sums in the tests build on that.
 * Coins given through the ingame panel fly first and are paid later, so these tests start a
 * reward, step frames and compare the save before and after the count ends. Other tests change the
 * save directly, or cut the flight short and expect payment at once.
 */
#include "ui/CoinCounter.h"

#include "bot/AutoplayBot.h"
#include "flow/LevelLink.h"
#include "platform/particles/ParticleEmitter.h"
#include "save/SaveGameFile.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"
#include "ui/LevelCompleteOverlay.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Zarel::CoinCounter;

class CoinCounterTest : public Test::LevelScene {
protected:
    // The save has to be on disk before the scene loads, because the game reads its money from
    // there. The counter exists only once the scene runs, so the listener is added last.
    void SetUp() override {
        Zarel::SaveData110 record;
        record.money = 400;
        WriteSave(3, {"Mailer", "TapeBox"}, record);
        StartGame();
        ASSERT_NE(Counter(), nullptr);
        // The count may also end while the game is torn down, after this fixture is gone:
        // the listener keeps its own counter.
        Counter()->OnCountDone.AddListener([done = countsDone] { ++*done; });
    }

    Zarel::IngamePanel& Panel() { return *Mode().IngamePanel(); }
    CoinCounter* Counter() { return Panel().Coins(); }
    static Engine::Vector2 MidScreen() { return {270, 480}; }

    // Steps until the counter's count is over; the numbers it showed on the way.
    std::vector<int> CountToTheEnd() {
        std::vector<int> shown;
        // At most 600 frames, or 10 seconds at 1/60 s each, so a count that never ends can't hang
        // the test. The number is taken after each step, which puts the final one in the list too.
        for (int frame = 0; frame < 600 && Counter()->IsCounting(); ++frame) {
            Step();
            shown.push_back(Counter()->Shown());
        }
        return shown;
    }

    // The listener holds a copy of this pointer, so a test that wants to count afresh sets the
    // number to 0 and must not replace the pointer.
    std::shared_ptr<int> countsDone = std::make_shared<int>(0);
};

TEST_F(CoinCounterTest, StartsWithTheSavedMoney) {
    EXPECT_EQ(Counter()->Shown(), 400);
}

TEST_F(CoinCounterTest, RewardsInFlightRunTheNumberUpAndArePaidTogetherWhenTheLastCoinIsIn) {
    // The second reward starts ten frames into the first, so both are in flight together: 50 + 30
    // = 80 pending. They end as one count, with one done event and 400 + 80 = 480 in the save.
    Panel().RewardCoinsOnCollection(MidScreen(), 50);
    Step(10);
    Panel().RewardCoinsOnCollection(Engine::Vector2(100, 200), 30);
    EXPECT_EQ(Save().Money(), 400) << "nothing is paid while coins fly";
    EXPECT_EQ(Panel().CoinsRewarding(), 80);

    const std::vector<int> shown = CountToTheEnd();
    ASSERT_FALSE(Counter()->IsCounting()) << "every coin arrives";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "the number only runs up";
    // At least one number strictly between 400 and 480 must have been shown; a jump straight to
    // the total would pass the sorted check but not this one.
    EXPECT_GT(std::count_if(shown.begin(), shown.end(), [](int n) { return n > 400 && n < 480; }),
              0)
        << "coins are counted as they arrive";
    EXPECT_EQ(*countsDone, 1);
    EXPECT_EQ(Save().Money(), 480);
    EXPECT_EQ(Counter()->Shown(), 480);
    EXPECT_EQ(Panel().CoinsRewarding(), 0);
}

TEST_F(CoinCounterTest, ACoinThatReachesTheCounterGlintsThere) {
    Panel().RewardCoinsOnCollection(MidScreen(), 5);
    const Engine::Vector2 counter =
        Counter()->GetComponent<Engine::UiRect>()->ScreenRect().Center();
    bool glinted = false;
    // Looks at the particles after each frame and stops at the first hit, since a glint may be
    // gone by the time the count ends.
    for (int frame = 0; frame < 600 && Counter()->IsCounting() && !glinted; ++frame) {
        Step();
        // Particle positions are multiplied by the emitter's interface scale to compare them with
        // the counter's centre, which is in screen units.
        for (const Engine::ParticleEmitter* e :
             runtime.FindObjectsOfType<Engine::ParticleEmitter>())
            for (const Engine::Particle& p : e->Particles())
                glinted |=
                    glm::length(Engine::Vector2(p.position) * e->InterfaceScale() - counter) < 150;
    }
    EXPECT_TRUE(glinted);
}

TEST_F(CoinCounterTest, AChangeOfMoneyWhileCoinsFlyShowsInTheEnd) {
    Panel().RewardCoinsOnCollection(MidScreen(), 40);
    Step(5);
    // Spent while the 40 coins are still on their way, so the final number has to contain both
    // changes: 400 + 40 - 100 = 340.
    Save().SpendMoney(100);
    CountToTheEnd();
    EXPECT_EQ(Save().Money(), 340);
    EXPECT_EQ(Counter()->Shown(), 340);
}

struct PaymentCase {
    std::string name;
    std::function<void(Zarel::SaveGameManager&)> pay;
    int money;
};

class CoinCounterPayment : public CoinCounterTest,
                           public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(CoinCounterPayment, ShowsWhatTheSaveHolds) {
    GetParam().pay(Save());
    // No coins fly here, so a single frame is enough for the counter to match the save.
    Step();
    EXPECT_EQ(Save().Money(), GetParam().money);
    EXPECT_EQ(Counter()->Shown(), GetParam().money);
}

// From 400 coins: 400 + 120 = 520 and 400 - 150 = 250. Spending 900 stops at 0 and doesn't go
// negative.
INSTANTIATE_TEST_SUITE_P(
    Payments, CoinCounterPayment,
    ::testing::Values(
        PaymentCase{"Earned", [](Zarel::SaveGameManager& s) { s.AddMoney(120); }, 520},
        PaymentCase{"Spent", [](Zarel::SaveGameManager& s) { s.SpendMoney(150); }, 250},
        PaymentCase{"SpentMoreThanHeld", [](Zarel::SaveGameManager& s) { s.SpendMoney(900); }, 0}),
    Testing::CaseName());

// One way to interrupt coins in flight. Each gets the panel, though only the case that hides it
// makes use of it.
struct CutCase {
    std::string name;
    std::function<void(Zarel::IngamePanel&)> cut;
};

class CoinsCutShort : public CoinCounterTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CoinsCutShort, ArePaidAndWrittenAtOnce) {
    Panel().RewardCoinsOnCollection(MidScreen(), 60);
    Step(3);
    // Makes sure that the coins are still flying after three frames; otherwise the cut would
    // interrupt nothing and the checks below would pass without testing it.
    ASSERT_TRUE(Counter()->IsCounting());
    GetParam().cut(Panel());
    // The full 60 are paid without another frame: 400 + 60 = 460.
    EXPECT_EQ(Save().Money(), 460);
    EXPECT_EQ(Panel().CoinsRewarding(), 0);
    // A separate SaveGameFile loads the record from the folder, so this sees what was written and
    // not what the running game holds in memory.
    EXPECT_EQ(Zarel::SaveGameFile(folder.Path()).Load().money, 460) << "on disk as well";
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, CoinsCutShort,
    ::testing::Values(
        CutCase{"Quit", [](Zarel::IngamePanel&) { Engine::Application::NotifyQuit(); }},
        CutCase{"Pause", [](Zarel::IngamePanel&) { Engine::Application::NotifyPause(true); }},
        // A scene change hides the panel first; the quit then writes the save.
        CutCase{"PanelHidden",
                [](Zarel::IngamePanel& panel) {
                    panel.gameObject()->SetActive(false);
                    Engine::Application::NotifyQuit();
                }}),
    Testing::CaseName());

TEST_F(CoinCounterTest, ALevelsClaimFliesToTheCounterAndIsPaidOnArrival) {
    // The bot plays the level up to its end, and the test then takes over for the claim.
    Zarel::AutoplayBot player(runtime, true);
    player.SetWatchesClaimVideos(false); // the test takes the plain claim
    Zarel::AutoplayLevel played;
    ASSERT_TRUE(player.PlayLevel(played));
    auto* claim = Ui().GetOverlay<Zarel::LevelCompleteOverlay>();
    ASSERT_NE(claim, nullptr);
    // The claim button isn't there at once, so this waits up to 300 frames, or 5 seconds, for it.
    for (int frame = 0; frame < 300 && !Shows(claim->ClaimBtn()); ++frame)
        Step();
    const int amount = claim->TotalAmount();
    ASSERT_GT(amount, 0);
    // Coins still in flight would be paid after `before` is read and would be mixed with the
    // claim. Letting them land and then setting the count to 0 leaves the claim as the one thing
    // measured.
    CountToTheEnd(); // the bot may have watched a video for coins
    *countsDone = 0;
    const int before = Save().Money();
    TapButton(claim->ClaimBtn());
    Step(2);
    EXPECT_EQ(Save().Money(), before) << "paid on arrival";
    EXPECT_EQ(Panel().CoinsRewarding(), amount);
    CountToTheEnd();
    EXPECT_EQ(*countsDone, 1);
    EXPECT_EQ(Save().Money(), before + amount);
    EXPECT_EQ(Counter()->Shown(), before + amount);
}

} // namespace

namespace {

TEST_F(CoinCounterTest, CoinsCollectedThroughTheLevelLinkFlyToTheCounter) {
    // Here the coins start from a position in the world, not from a point on the screen as in the
    // tests above, yet they reach the same counter: 400 + 10 = 410.
    Zarel::LevelLink::Current()->RewardCoinsOnCollection(TheLevel().transform()->Position(), 10);
    EXPECT_EQ(Panel().CoinsRewarding(), 10);
    CountToTheEnd();
    EXPECT_EQ(Save().Money(), 410);
    EXPECT_EQ(Counter()->Shown(), 410);
}

} // namespace
