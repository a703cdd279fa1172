/*
 * Plays the nine-slot prize machine inside a running level and checks slots, tokens, money and
 * owned items against the save. A test first writes a save and starts the game, then opens the
 * visit, then presses the overlay's buttons or taps the machine and steps frames until the machine
 * reports Ready again. Tokens pass from the save into the machine and are spent there one a play;
 * prizes pass back into the save as slots open. The rest of a test compares the machine, the
 * overlay and the save, so amounts such as money are read before the play that changes them.
 */
#include "bonus/NineSlotMachine.h"

#include "bonus/NineSlotBestPrizeContainer.h"
#include "bonus/NineSlotMachineSlot.h"
#include "bonus/NineSlotOverlay.h"
#include "catalogue/ItemDB.h"
#include "items/Item.h"
#include "platform/camera/Screen.h"
#include "platform/scene/Application.h"
#include "platform/sdk/Adverts.h"
#include "support/LevelScene.h"
#include "ui/TokenCounter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace {

using Zarel::NineSlotMachine;

// A visit to the machine as the loop offers it: full tokens, the machine dropped in,
// its button on the build panel tapped, the overlay up and the machine ready.
class NineSlotMachineTest : public Test::LevelScene {
protected:
    void StartGameWithFullTokens() {
        Zarel::SaveData110 record;
        record.tokens = Zarel::SaveGameManager::TokensMax;
        record.reviewed = true;
        WriteSave(8, {"Mailer"}, record);
        StartGame();
    }
    // The machine is entered before the build panel offers it, and the button needs a frame on
    // screen before it can be tapped. The extra second at the end matters to tests that tap a
    // point in the world, since that point moves on screen while the camera travels.
    void StartVisit() {
        Machine().Enter();
        Build()->ShowNineSlot(Engine::Action::Bind(&Mode(), &Zarel::LevelMode::OnNineSlotClicked));
        Step();
        TapButton(Build()->NineSlotBtn());
        WaitFor([&] { return Machine().CurrentState() == NineSlotMachine::State::Ready; });
        StepSeconds(1); // the camera arrives at the machine
    }
    template <class F> void WaitFor(F done, float seconds = 10) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // default 10 seconds allow 600 steps.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame)
            Step();
        // Asks once more, so the predicate must have no side effects. A fatal assertion leaves
        // just this helper, and the calling test goes on to its next line.
        ASSERT_TRUE(done());
    }
    void WaitUntilReady() {
        WaitFor([&] { return Machine().CurrentState() == NineSlotMachine::State::Ready; });
    }
    // One play through the play button, to its end.
    void PlayOnce() {
        // The buttons are hidden while a play runs, so a tap sent too early would find nothing to
        // press.
        WaitFor([&] { return Shows(Overlay().PlayButton()); });
        TapButton(Overlay().PlayButton());
        // Lets the tap take the machine out of Ready. Without this frame the wait below could see
        // the Ready from before the play and return at once.
        Step();
        WaitUntilReady();
    }
    // Waits out a rewarded video the overlay asked for.
    void WatchVideo() { StepSeconds(Engine::Adverts::DefaultSeconds + 0.5f); }

    NineSlotMachine& Machine() { return *TheLevel().NineSlotMachine(); }
    Zarel::NineSlotOverlay& Overlay() { return *Ui().GetOverlay<Zarel::NineSlotOverlay>(); }
    Engine::Vector3 MachineFront() {
        return Machine().transform()->Position() + Engine::Vector3(0, 1.1f, -0.36f);
    }
    // Gives 0 for a prize that is not coins, so an item or a wrench adds nothing to a sum.
    static int CoinsOf(const Zarel::NineSlotMachineSlot& slot) {
        const auto* coins = dynamic_cast<const Zarel::NineSlotPrizeCoins*>(slot.Prize().get());
        return coins ? coins->Content() : 0;
    }
    // Covers the slots opened so far, which makes the money at the start plus this sum the
    // expected balance after a number of plays.
    int CoinsWon() {
        int coins = 0;
        for (const auto& slot : Machine().UsedSlots())
            coins += CoinsOf(*slot);
        return coins;
    }
    // Reads the rooms open in the current save, so the game must have been started first.
    std::vector<Zarel::ItemId> SpecialItemsOfOpenRooms() {
        Zarel::ItemDB& db = *Zarel::ItemDB::Game();
        return db.GetAllItemsInOpenRooms(Save(), db.Special());
    }
};

TEST_F(NineSlotMachineTest, AVisitHandsOutEightCoinPrizesAndTheBestPrizeOverTheNineSlots) {
    StartGameWithFullTokens();
    StartVisit();
    ASSERT_EQ(Machine().Slots().size(), 9u);
    std::multiset<int> coins;
    int best = 0;
    for (const auto& slot : Machine().Slots()) {
        // Compares the prize objects themselves, not their contents: the best prize must be the
        // very one lying in a slot.
        if (slot->Prize() == Machine().BestPrize())
            ++best;
        else
            coins.insert(CoinsOf(*slot));
        EXPECT_FALSE(slot->IsUncovered());
    }
    EXPECT_EQ(best, 1);
    // A multiset ignores which slot holds what but keeps the repeats. A second prize without coins
    // would show up here as a 0.
    EXPECT_EQ(coins, (std::multiset<int>{10, 10, 10, 10, 25, 25, 50, 50}));
    EXPECT_EQ(Save().Tokens(), Zarel::SaveGameManager::TokensMax)
        << "no token is spent before the first play";
}

TEST_F(NineSlotMachineTest, TheFirstPlayMovesEveryTokenIntoTheMachineAndPaysThePrizeItUncovers) {
    StartGameWithFullTokens();
    StartVisit();
    const int money = Save().Money();
    PlayOnce();
    // The save's three tokens all move over and one is spent at once, which leaves 0 in the save
    // and 2 lit on the machine.
    EXPECT_EQ(Save().Tokens(), 0);
    EXPECT_EQ(Machine().TokensLeft(), 2);
    EXPECT_EQ(Overlay().Tokens()->Lit(), 2);
    ASSERT_EQ(Machine().UsedSlots().size(), 1u);
    EXPECT_TRUE(Machine().UsedSlots().front()->IsUncovered());
    StepSeconds(3); // the coins reach the counter
    // Holds for either kind of prize: if the play opened the best one, CoinsWon is 0 and the money
    // must not have moved.
    EXPECT_EQ(Save().Money(), money + CoinsWon());
    EXPECT_TRUE(Shows(Overlay().PlayButton()));
}

TEST_F(NineSlotMachineTest, ATapOnTheMachinePlaysWhileTapsBesideItOrDuringAPlayDoNothing) {
    StartGameWithFullTokens();
    StartVisit();
    // A point 3% in from two screen edges, clear of the machine.
    fingers.Tap(Engine::Vector2(static_cast<float>(Engine::Screen::Width()) * 0.03f,
                                static_cast<float>(Engine::Screen::Height()) * 0.03f));
    Step(2);
    EXPECT_EQ(Machine().CurrentState(), NineSlotMachine::State::Ready) << "a tap beside it";
    EXPECT_EQ(Save().Tokens(), Zarel::SaveGameManager::TokensMax);

    ASSERT_TRUE(fingers.TapAt(MachineFront()));
    Step();
    EXPECT_EQ(Machine().CurrentState(), NineSlotMachine::State::Running);
    EXPECT_FALSE(Shows(Overlay().PlayButton())) << "the buttons hide during a play";
    // Both ways to start a play, the tap and the direct call, are tried while one is running. Had
    // either counted, two slots would be used and one token left.
    ASSERT_TRUE(fingers.TapAt(MachineFront()));
    Machine().Play();
    WaitUntilReady();
    EXPECT_EQ(Machine().UsedSlots().size(), 1u);
    EXPECT_EQ(Machine().TokensLeft(), 2);
}

TEST_F(NineSlotMachineTest, AQuitWhileTheWonCoinsFlySavesThemOnceAndTheTokensSpent) {
    StartGameWithFullTokens();
    StartVisit();
    const int money = Save().Money();
    WaitFor([&] { return Shows(Overlay().PlayButton()); });
    TapButton(Overlay().PlayButton());
    // A best prize sends no coins flying, so the second condition ends the wait when the play
    // happens to open that slot.
    WaitFor([&] { return Mode().IngamePanel()->CoinsRewarding() > 0 || Machine().WonBestPrize(); });
    const int won = CoinsWon();
    Engine::Application::NotifyQuit();
    // Loaded afresh from the folder, so this checks what the quit wrote and not the values in
    // memory.
    const Zarel::SaveData110 saved = Zarel::SaveGameFile(folder.Path()).Load();
    EXPECT_EQ(saved.money, money + won);
    EXPECT_EQ(saved.tokens, 0);
    StepSeconds(3); // the coins still land on the counter
    EXPECT_EQ(Save().Money(), money + won) << "paid once, not again on arrival";
}

TEST_F(NineSlotMachineTest, TheBestPrizeIsASpecialItemNotOwnedElseAWrenchInTheCase) {
    StartGameWithFullTokens();
    const std::vector<Zarel::ItemId> specials = SpecialItemsOfOpenRooms();
    ASSERT_FALSE(specials.empty());
    StartVisit();
    const auto* item = dynamic_cast<const Zarel::NineSlotPrizeItem*>(Machine().BestPrize().get());
    ASSERT_NE(item, nullptr);
    EXPECT_NE(std::ranges::find(specials, item->Content()), specials.end());
    ASSERT_NE(Machine().BestPrizeContainer()->PrizeInstance(), nullptr);
    EXPECT_EQ(Machine().BestPrizeContainer()->PrizeInstance()->GetComponent<Zarel::Item>()->Id(),
              item->Content());

    // With every candidate owned no item is left to offer. Entering again deals new prizes, and
    // both the prize and the model in the case must change to the wrench.
    for (const Zarel::ItemId& id : specials)
        Save().AddItem(id);
    Machine().Enter();
    EXPECT_NE(dynamic_cast<const Zarel::NineSlotPrizeWrench*>(Machine().BestPrize().get()),
              nullptr);
    const Engine::Component* model = Machine().BestPrizeContainer()->PrizeInstance();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetComponent<Zarel::Item>()->Id().Id(), "Wrench");
}

TEST_F(NineSlotMachineTest, AFailedVideoOffersMoreTokensAndTheWayBackAgainAtOnce) {
    StartGameWithFullTokens();
    StartVisit();
    for (int play = 0; play < 3; ++play)
        PlayOnce();
    WaitFor([&] { return Shows(Overlay().ContinueBtn()); });
    // Has to be set before the tap that asks for the video.
    sdk.remoteVariables.SetOverride("SDK_AD_SHOW_FAILS", true);
    TapButton(Overlay().MoreTokensRv());
    // Two frames are far less than a video lasts, so the buttons must come back on the failure
    // itself and not after a wait.
    Step(2);
    EXPECT_TRUE(Shows(Overlay().MoreTokensRv()));
    EXPECT_TRUE(Shows(Overlay().ContinueBtn()));
    EXPECT_EQ(Save().Tokens(), 0);
}

// Nine plays, with two rounds of tokens for a video: the last lights the one covered
// slot, and then only the way back is left. The best prize, here a wrench, is in the
// save once, as soon as its slot opens.
TEST_F(NineSlotMachineTest, NinePlaysUncoverEverySlotOnceThenOnlyTheExitRemains) {
    StartGameWithFullTokens();
    // Owning every special item first makes the best prize a wrench, which can be counted whatever
    // slot it lies in.
    for (const Zarel::ItemId& id : SpecialItemsOfOpenRooms())
        Save().AddItem(id);
    const int wrenches = Save().Wrenches();
    StartVisit();
    // Three rounds of three plays make nine. The first round uses the tokens of the save, the
    // other two a refill by video.
    for (int round = 0; round < 3; ++round) {
        if (round > 0) {
            WaitFor([&] { return Shows(Overlay().MoreTokensRv()); });
            TapButton(Overlay().MoreTokensRv());
            WatchVideo();
            // The reward lands in the save; the next play moves it into the machine.
            EXPECT_EQ(Save().Tokens(), Zarel::SaveGameManager::TokensMax);
        }
        for (int play = 0; play < 3; ++play)
            PlayOnce();
    }
    EXPECT_EQ(Machine().UsedSlots().size(), 9u);
    for (const auto& slot : Machine().Slots())
        EXPECT_TRUE(slot->IsUncovered());
    EXPECT_TRUE(Machine().WonBestPrize());
    EXPECT_TRUE(Shows(Overlay().ExitButton()));
    EXPECT_FALSE(Shows(Overlay().PlayButton()));
    EXPECT_FALSE(Shows(Overlay().MoreTokensRv()));
    EXPECT_EQ(Save().Wrenches(), wrenches + 1);

    TapButton(Overlay().ExitButton());
    WaitFor([&] { return Shows(Build()->OpenBtn()); });
    EXPECT_EQ(Save().Wrenches(), wrenches + 1) << "the way back pays nothing again";
    EXPECT_FALSE(Machine().gameObject()->ActiveSelf());
}

// A won furniture item is the player's from the moment its slot opens; leaving flies
// it to the house button (the house trip off) and the level goes on, owning it once.
TEST_F(NineSlotMachineTest, AWonItemIsOwnedOnceAndTheWayBackTakesItToTheHouseButton) {
    // Set before the game starts, so that the whole visit runs with the house trip off.
    sdk.remoteVariables.SetOverride("B_ITEM_TO_HOUSE", false);
    StartGameWithFullTokens();
    StartVisit();
    const auto* item = dynamic_cast<const Zarel::NineSlotPrizeItem*>(Machine().BestPrize().get());
    ASSERT_NE(item, nullptr);
    const Zarel::ItemId won = item->Content();
    // Which slot opens is not known beforehand, so this plays until the best prize comes up; nine
    // plays are enough to open every slot.
    for (int play = 0; play < 9 && !Machine().WonBestPrize(); ++play) {
        // A video is needed just when both places are empty. Right after a refill the machine
        // still has 0 but the save has 3, and the next play takes those.
        if (Machine().TokensLeft() == 0 && Save().Tokens() == 0) {
            WaitFor([&] { return Shows(Overlay().MoreTokensRv()); });
            TapButton(Overlay().MoreTokensRv());
            WatchVideo();
        }
        PlayOnce();
    }
    ASSERT_TRUE(Machine().WonBestPrize());
    EXPECT_TRUE(Save().HasItemInHouse(won)) << "owned as soon as its slot opens";
    // Counted after the win, so the item is already included and any rise on the way back would be
    // a second grant.
    const int owned = Save().OwnedItemCount();
    // The way back shows once the machine's tokens are played.
    while (Machine().TokensLeft() > 0)
        PlayOnce();
    // Which button shows depends on the luck of the draw: a win on the fourth play leaves covered
    // slots and the continue button, one that takes all nine plays leaves the exit.
    WaitFor([&] { return Shows(Overlay().ContinueBtn()) || Shows(Overlay().ExitButton()); });
    Zarel::Base::ZarelButton* leave =
        Shows(Overlay().ExitButton()) ? Overlay().ExitButton() : Overlay().ContinueBtn();
    TapButton(leave);
    WaitFor([&] { return Shows(Build()->OpenBtn()); });
    EXPECT_EQ(Save().OwnedItemCount(), owned) << "the way back adds nothing";
    // The case must be empty once the prize has gone to the house button.
    EXPECT_EQ(Machine().BestPrizeContainer()->PrizeInstance(), nullptr);
}

} // namespace
