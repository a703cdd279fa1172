/*
 * Plays levels whose box holds coin gems or a wrench in place of an item part, and checks what
 * each pays and when the level goes on. OpenWith writes the content into the save, folds the box
 * open and taps the foam until it bursts; gems can then be tapped, and the claim button of the
 * level complete overlay lets the level finish. The bomb test needs no burst: it runs the bomb's
 * component on a copy placed in the level.
 */
#include "box/Box.h"
#include "box/BoxSolver.h"
#include "box/CoinGem.h"
#include "box/SpecialPartFreeBomb.h"
#include "box/SpecialPartFreeCoinGems.h"
#include "catalogue/ItemDB.h"
#include "data/EconomyManager.h"
#include "items/ItemPart.h"
#include "level/Level.h"
#include "platform/assets/ObjectTree.h"
#include "support/LevelScene.h"
#include "ui/LevelCompleteOverlay.h"

#include <gtest/gtest.h>

namespace {

using Zarel::GameState;

// A level whose one box holds a special content, opened and burst as a player would.
class SpecialContentTest : public Test::LevelScene {
protected:
    void OpenWith(int level, const std::string& content) {
        Zarel::SaveData110 record;
        // A known start for the payout: the gem test expects this sum plus the value of its five
        // gems.
        record.money = 1000;
        record.backlog.emplace_back(Zarel::BoxId("ShippingPlain"), content);
        // The list of box names is empty because the backlog comes with the record, where a box
        // can be given its content.
        WriteSave(level, {}, record);
        StartGame();
        OpenNextBox();
        box = TheLevel().CurrentBox();
        ASSERT_NE(box, nullptr);
        while (!box->IsSolved()) {
            Zarel::BoxSolver solver(*box, fingers);
            const auto tap = solver.NextTap();
            ASSERT_TRUE(tap.has_value());
            ASSERT_TRUE(fingers.TapAt(tap->point));
            solver.WaitUntilSettled();
        }
        for (int tap = 0; tap < Zarel::Box::StyroTapsToComplete; ++tap) {
            const auto foam = Zarel::BoxSolver::VisibleFoamPoint(*box);
            ASSERT_TRUE(foam.has_value());
            ASSERT_TRUE(fingers.TapAt(*foam));
            StepSeconds(0.2f);
        }
    }

    // Searched for on each call and null until the content has come out, so tests check or wait
    // for it first.
    Zarel::SpecialPartFreeCoinGems* Burst() {
        return TheLevel().GetComponentInChildren<Zarel::SpecialPartFreeCoinGems>();
    }
    Zarel::LevelCompleteOverlay* Claim() { return Ui().GetOverlay<Zarel::LevelCompleteOverlay>(); }
    void WaitForClaim() {
        for (int frame = 0; frame < 600 && !Shows(Claim()->ClaimBtn()); ++frame)
            Step();
        ASSERT_TRUE(Shows(Claim()->ClaimBtn()));
    }
    void TapGem(Zarel::CoinGem* gem) {
        ASSERT_TRUE(fingers.TapAt(gem->transform()->Position()));
        // Two frames let the tap take effect, so the gem has left the list before a caller looks
        // at it again.
        Step(2);
    }
    void CollectAll() {
        // A collected gem leaves the list, so the front one is a new gem each time. A tap without
        // effect uses up one of the 40 tries, which keeps the loop from running on.
        for (int tries = 0; tries < 40 && !Burst()->Gems().empty(); ++tries)
            TapGem(Burst()->Gems().front());
        ASSERT_TRUE(Burst()->Gems().empty());
    }
    void WaitFor(GameState state) {
        for (int frame = 0; frame < 900 && State().Value() != state; ++frame)
            Step();
        ASSERT_EQ(State().Value(), state);
    }

    Zarel::Box* box = nullptr;
};

TEST_F(SpecialContentTest, EveryCollectedGemIsPaidOnceByTheClaimAndTheLevelCompletes) {
    OpenWith(4, "CoinGems_Pile");
    StepSeconds(1.2f); // the burst
    ASSERT_NE(Burst(), nullptr);
    ASSERT_EQ(Burst()->Gems().size(), 5u) << "the first six levels burst the most gems";
    EXPECT_TRUE(Ui().IsOverlayActive<Zarel::LevelCompleteOverlay>());
    CollectAll();
    // The overlay's total is complete as soon as the gems are collected, before the button has
    // been tapped.
    EXPECT_EQ(Claim()->TotalAmount(), 5 * Zarel::EconomyManager::CoinGemValue());
    WaitForClaim();
    StepSeconds(2); // the collected coins arrive in the overlay's counter
    TapButton(Claim()->ClaimBtn());
    WaitFor(GameState::PartPlaced);
    // Leaves time for a second payment to reach the save, so that the exact sum below also rules
    // out paying twice. With gems worth 10 each it would be 1050.
    StepSeconds(3);
    EXPECT_EQ(Save().Money(), 1000 + 5 * Zarel::EconomyManager::CoinGemValue());
    EXPECT_EQ(Save().Level(), 5);
    EXPECT_EQ(Save().GetFreePart(), "");
}

TEST_F(SpecialContentTest, TheFirstGemShowsTheClaimSoonAfterWhileOthersRemainAndHidesTheHint) {
    OpenWith(9, "CoinGems_Pile");
    StepSeconds(1.5f);
    Zarel::SpecialPartFreeCoinGems* burst = Burst();
    ASSERT_NE(burst, nullptr);
    // Level 9 is past the first six, so the number of gems is not fixed: it is kept here and later
    // checks are relative to it.
    const std::size_t count = burst->Gems().size();
    EXPECT_GE(count, 2u);
    EXPECT_LE(count, 5u);
    ASSERT_EQ(burst->Tutorial(), Zarel::SpecialPartFreeCoinGems::TutorialState::On);
    EXPECT_NE(burst->TutorialGem(), nullptr);
    TapGem(burst->Gems().back());
    EXPECT_EQ(burst->Tutorial(), Zarel::SpecialPartFreeCoinGems::TutorialState::Off);
    EXPECT_EQ(burst->Gems().size(), count - 1);
    EXPECT_FALSE(burst->ClaimShown());
    // The claim was not shown right after the tap. The two frames in TapGem and these 0.7 s
    // together pass the 0.6 s.
    StepSeconds(0.7f);
    EXPECT_TRUE(burst->ClaimShown()) << "0.6 s after the first pickup";
    EXPECT_EQ(burst->Gems().size(), count - 1);
}

TEST_F(SpecialContentTest, GemsAllCollectedBeforeTheHintShowsNeverShowTheHintAndShowTheClaim) {
    OpenWith(4, "CoinGems_Pile");
    for (int frame = 0; frame < 120 && !Burst(); ++frame)
        Step();
    Zarel::SpecialPartFreeCoinGems* burst = Burst();
    ASSERT_NE(burst, nullptr);
    for (int frame = 0; frame < 90; ++frame) { // each gem as soon as it is out
        // Gems come out over time, so the list can be empty in some rounds. At most one gem is
        // taken per round, and 90 rounds leave room for all five.
        if (!burst->Gems().empty()) TapGem(burst->Gems().front());
        Step();
    }
    EXPECT_TRUE(burst->Gems().empty());
    // Waiting and not Off: the hint was never turned on, so there was nothing to turn off.
    EXPECT_EQ(burst->Tutorial(), Zarel::SpecialPartFreeCoinGems::TutorialState::Waiting);
    EXPECT_TRUE(burst->ClaimShown());
    EXPECT_EQ(Claim()->TotalAmount(), 5 * Zarel::EconomyManager::CoinGemValue());
}

TEST_F(SpecialContentTest, APlayerWhoTapsNoGemIsStillOfferedTheClaimAndTheLevelGoesOn) {
    OpenWith(9, "CoinGems_Pile");
    StepSeconds(1.5f);
    ASSERT_NE(Burst(), nullptr);
    EXPECT_FALSE(Burst()->ClaimShown());
    // Without a pickup the short delay never starts, and this longer one brings the claim instead.
    // The gems left lying do not keep the level from going on to 10.
    StepSeconds(Zarel::SpecialPartFreeCoinGems::UntouchedClaimDelay);
    EXPECT_TRUE(Burst()->ClaimShown());
    WaitForClaim();
    TapButton(Claim()->ClaimBtn());
    WaitFor(GameState::PartPlaced);
    EXPECT_EQ(Save().Level(), 10);
}

TEST_F(SpecialContentTest, AWrenchIsPresentedThenCountsOneInTheSave) {
    OpenWith(4, "Wrench_Tool");
    // The wrench is not in the save straight after the burst; it has to be counted by the time the
    // part stage is over.
    EXPECT_EQ(Save().Wrenches(), 0);
    WaitForClaim();
    TapButton(Claim()->ClaimBtn());
    WaitFor(GameState::PartPlaced);
    EXPECT_EQ(Save().Wrenches(), 1);
    EXPECT_TRUE(Save().HasReceivedFirstWrench());
}

TEST_F(SpecialContentTest, TheBombIsNotDoneWhileTheChallengeIsPlayed) {
    WriteSave(4, {"ShippingPlain"});
    StartGame();
    Zarel::ItemPart* fab = nullptr;
    ASSERT_TRUE(Zarel::ItemDB::Game()->TryGetItemPart("Bomb_Body", fab));
    // Placed straight into the level, with no box around it, because only the bomb's own waiting
    // is tested.
    Engine::GameObject* copy = Engine::Instantiate(*fab->gameObject(), TheLevel().transform());
    auto* bomb = copy->GetComponent<Zarel::SpecialPartFreeBomb>();
    ASSERT_NE(bomb, nullptr);
    // Set before Execute, so that the bomb meets a running challenge from its first frame.
    Mode().SetChallengePlayActive(true);
    bomb->Execute();
    // Even after 20 s the bomb must be neither done nor moved from the origin. Once the challenge
    // ends, two frames are enough for it to be done.
    StepSeconds(20);
    EXPECT_FALSE(bomb->Done());
    EXPECT_EQ(bomb->transform()->Position(), Engine::Vector3(0));
    Mode().SetChallengePlayActive(false);
    Step(2);
    EXPECT_TRUE(bomb->Done());
}

} // namespace
