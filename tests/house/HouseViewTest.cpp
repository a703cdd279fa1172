/*
 * Plays the house inside a running game: a test writes a save, starts the game, usually goes to
 * the house, and then compares rooms, overlays and save. The save has to be written before
 * StartGame; later changes go through Save(). A room's state decides much of what is checked: a
 * locked room is grey, chained and shows neither items nor tags, while an open one shows owned
 * items and a tag in each empty place. Further tests drive scrolling, reveals, the decoration
 * shop, the video unlock and the new-room overlay. The last test needs no game and checks only the
 * rounding of a percentage.
 */
#include "data/ItemGroupDefinition.h"
#include "data/Variables.h"
#include "flow/LevelLink.h"
#include "framework/Layers.h"
#include "house/House.h"
#include "house/HouseScroller.h"
#include "house/Room.h"
#include "house/RoomChain.h"
#include "house/RoomEvent.h"
#include "items/Item.h"
#include "platform/audio/Audio.h"
#include "platform/camera/Screen.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/Runtime.h"
#include "platform/sdk/Adverts.h"
#include "platform/ui/UiText.h"
#include "platform/ui/WorldText.h"
#include "startup/Main.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"
#include "ui/HouseOverlay.h"
#include "ui/NewRoomOverlay.h"
#include "ui/RoomDecorationShop.h"
#include "ui/RoomDecorationShopOption.h"
#include "ui/RoomUi.h"
#include "ui/RoomUnlockNow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Zarel::ItemId;
using Zarel::RoomId;

// The house as the player sees it: reached from the puzzle through the level link, the
// way the in-game panel's house button goes there.
class HouseViewTest : public Test::LevelScene {
protected:
    // Prepares the stored save, not a running game, so it must be called before StartGame. Names
    // in newItems belong in items as well: a new item is one that the player owns but has not yet
    // seen revealed.
    void WriteHouseSave(int level, std::vector<std::string> items, std::vector<std::string> rooms,
                        int money = 0, std::vector<std::string> newItems = {}) {
        Zarel::SaveData110 record;
        record.reviewed = true;
        record.money = money;
        record.items = std::move(items);
        record.openRooms = std::move(rooms);
        record.newItems = std::move(newItems);
        WriteSave(level, {"Mailer"}, record);
    }

    // The two seconds let the change to the house finish when nothing waits to be revealed. Tests
    // that watch a reveal use the level link directly and step by hand. A failed ASSERT in here
    // leaves only this helper, not the calling test.
    void GoToHouse() {
        ASSERT_NE(Zarel::LevelLink::Current(), nullptr);
        Zarel::LevelLink::Current()->GoToHouse();
        StepSeconds(2);
    }

    // The game is quit and started again from what it wrote.
    void Restart() {
        // Written first, because the new run knows only what has been stored. Rooms, overlays and
        // shops found before the restart belong to the old scene and must be fetched again.
        Save().WriteNow();
        for (Zarel::Main* main : runtime.FindObjectsOfType<Zarel::Main>())
            runtime.DestroyImmediate(main->gameObject());
        Step();
        ASSERT_TRUE(runtime.Scenes().LoadScene("Main"));
        Step(2);
    }

    Zarel::House& House() { return *Mode().House(); }
    Zarel::Room& RoomNamed(const std::string& id) {
        Zarel::Room* room = House().FindRoom(RoomId(id));
        EXPECT_NE(room, nullptr) << id;
        return *room;
    }
    Zarel::HouseOverlay& Overlay() { return *Ui().GetOverlay<Zarel::HouseOverlay>(); }
    // Reads the item's own flag, not its activity in the hierarchy, so the answer holds even while
    // the house is hidden. An unknown name and a hidden item both give false, so a negative check
    // depends on the name being spelt right.
    static bool Shown(const Zarel::Room& room, const std::string& item) {
        const Zarel::Item* found = const_cast<Zarel::Room&>(room).GetItem(ItemId(item));
        return found && found->gameObject()->ActiveSelf();
    }
    // An item for which TagOf gives null counts as having no shown tag.
    static int ShownTags(Zarel::Room& room) {
        int count = 0;
        for (const auto& item : room.Items())
            count += room.TagOf(*item) && room.TagOf(*item)->ActiveSelf();
        return count;
    }
    // The back wall stands for the whole room when a test asks about grey or about the chosen
    // decoration. The result is null without that child, and the tests use it unchecked, so every
    // room they ask about needs a Shell/BackWall.
    static Engine::MeshRenderer* Wall(Zarel::Room& room) {
        Engine::Transform* wall = room.transform()->Find("Shell/BackWall");
        return wall ? wall->gameObject()->GetComponent<Engine::MeshRenderer>() : nullptr;
    }
};

TEST_F(HouseViewTest, ALockedRoomNeverShowsAnItemEvenWhenThePlayerOwnsIt) {
    // Level 15 lies between the Kitchen's level 10 and the Bedroom's level 20, so the player owns
    // bedroom items while that room is still closed.
    WriteHouseSave(15, {"Sofa", "Bed", "Wardrobe"}, {"LivingRoom", "Kitchen"});
    StartGame();
    GoToHouse();
    Zarel::Room& bedroom = RoomNamed("Bedroom");
    EXPECT_EQ(bedroom.State(), Zarel::Room::RoomState::Locked) << "it opens on level 20";
    EXPECT_EQ(bedroom.OpenItemCount(), 0);
    EXPECT_EQ(ShownTags(bedroom), 0) << "no tags either";
    ASSERT_NE(bedroom.Chain(), nullptr);
    EXPECT_TRUE(bedroom.Chain()->gameObject()->ActiveSelf());
    EXPECT_EQ(bedroom.Chain()->InfoText(), "Level 20");
    ASSERT_NE(bedroom.Chain()->Info(), nullptr);
    EXPECT_EQ(bedroom.Chain()->Info()->Text(), "Level 20") << "written on the chain's label";
    EXPECT_GT(bedroom.GreyedRendererCount(), 0u);
    EXPECT_EQ(Wall(bedroom)->DrawMaterial().Kind(), Engine::ShaderKind::Grayscale);
    for (const auto* link : bedroom.Chain()->GetComponentsInChildren<Engine::MeshRenderer>())
        EXPECT_EQ(link->DrawMaterial().Kind(), Engine::ShaderKind::Standard)
            << "the chain keeps its colours";

    Zarel::Room& living = RoomNamed("LivingRoom");
    EXPECT_EQ(living.State(), Zarel::Room::RoomState::Open);
    EXPECT_TRUE(Shown(living, "Sofa"));
    EXPECT_EQ(living.OpenItemCount(), 1) << "only what the player owns";
    EXPECT_EQ(ShownTags(living), living.ItemCount() - 1) << "a tag in every other place";
    EXPECT_EQ(Wall(living)->DrawMaterial().Kind(), Engine::ShaderKind::Standard);
}

TEST_F(HouseViewTest, WithNothingNewTheBackButtonAndTheShopShowAtOnceAndLeadBackToThePuzzle) {
    WriteHouseSave(5, {"Sofa"}, {"LivingRoom"});
    StartGame();
    GoToHouse();
    // ShownBackBtn() gives null while the player may not leave, so this also checks that leaving
    // is allowed.
    ASSERT_NE(Overlay().ShownBackBtn(), nullptr);
    EXPECT_TRUE(Overlay().DecorationShop()->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(House().Scroller()->State(), Zarel::HouseScroller::ScrollState::None);
    EXPECT_FALSE(Shows(Build()->OpenBtn()));
    TapButton(Overlay().ShownBackBtn());
    StepSeconds(2);
    EXPECT_TRUE(Shows(Build()->OpenBtn())) << "back to the puzzle";
    EXPECT_FALSE(House().gameObject()->ActiveSelf());
}

TEST_F(HouseViewTest, AnOwnedItemShowsInItsRoomAfterARestart) {
    WriteHouseSave(3, {}, {"LivingRoom"});
    StartGame();
    // Added to the running game instead of the prepared save, so the item has to pass through
    // WriteNow and be read back.
    Save().AddItem(ItemId("Bookshelf"));
    Restart();
    GoToHouse();
    Zarel::Room& living = RoomNamed("LivingRoom");
    EXPECT_TRUE(Shown(living, "Bookshelf"));
    EXPECT_FALSE(Shown(living, "Sofa"));
}

TEST_F(HouseViewTest, ABoughtDecorationIsPaidAppliedAndKeptAfterARestart) {
    WriteHouseSave(5, {}, {"LivingRoom"}, 1200);
    StartGame();
    GoToHouse();
    Zarel::RoomDecorationShop& shop = *Overlay().DecorationShop();
    ASSERT_EQ(shop.CurrentRoom(), &RoomNamed("LivingRoom"));
    Zarel::RoomDecorationShopOption& style2 = *shop.Option(2);
    EXPECT_TRUE(shop.Option(0)->ShowsSelected());
    EXPECT_FALSE(shop.Option(0)->ShowsLocked());
    EXPECT_TRUE(style2.ShowsLocked());
    TapButton(style2.CurrentBuyButton());
    Step();
    // Stated through Price(), so the check survives a change of price as long as 1200 coins still
    // cover it.
    EXPECT_EQ(Save().Money(), 1200 - Zarel::RoomDecorationShopOption::Price());
    EXPECT_EQ(Save().GetRoomDecorationData(RoomId("LivingRoom")).current, 2);
    // Used again after the restart, unlike the room and the shop, which are looked up anew.
    const Zarel::ItemGroupDefinition* group = RoomNamed("LivingRoom").Group();
    EXPECT_EQ(Wall(RoomNamed("LivingRoom"))->SharedMaterial(), group->GetDecorationSample(2));
    EXPECT_FALSE(Shows(style2.CurrentBuyButton())) << "bought once";

    Restart();
    GoToHouse();
    EXPECT_EQ(Wall(RoomNamed("LivingRoom"))->SharedMaterial(), group->GetDecorationSample(2));
    Zarel::RoomDecorationShop& again = *Overlay().DecorationShop();
    EXPECT_TRUE(again.Option(2)->ShowsSelected());
    EXPECT_FALSE(again.Option(2)->ShowsLocked());
    // The same sum as before the restart: applying a stored style must not charge for it again.
    EXPECT_EQ(Save().Money(), 1200 - Zarel::RoomDecorationShopOption::Price());
    TapButton(again.Option(0)->UseButton());
    Step();
    EXPECT_EQ(Wall(RoomNamed("LivingRoom"))->SharedMaterial(), group->GetDecorationSample(0))
        << "going back to the free style needs no purchase";
    EXPECT_EQ(Save().Money(), 1200 - Zarel::RoomDecorationShopOption::Price());
}

TEST_F(HouseViewTest, WithoutTheCoinsAStyleCannotBeBought) {
    // One coin short is the tightest case: with exactly Price() coins the style could be paid for.
    WriteHouseSave(5, {}, {"LivingRoom"}, Zarel::RoomDecorationShopOption::Price() - 1);
    StartGame();
    GoToHouse();
    Zarel::RoomDecorationShopOption& style1 = *Overlay().DecorationShop()->Option(1);
    // Both ways in must be closed, buying for want of coins and using because the style is not
    // owned.
    EXPECT_FALSE(style1.CoinsUnlockButton()->interactable());
    EXPECT_FALSE(style1.UseButton()->interactable());
}

TEST_F(HouseViewTest, NewItemsAreRevealedRoomByRoomBeforeThePlayerMayLeave) {
    sdk.remoteVariables.SetOverride("B_ITEM_TO_HOUSE", 0);
    // The new items are listed as Fridge, Sofa, Stove, yet they are revealed by room: first the
    // Sofa in the LivingRoom, then both Kitchen items. Bookshelf is owned but not new, so it has
    // to be visible from the start.
    WriteHouseSave(15, {"Sofa", "Fridge", "Stove", "Bookshelf"}, {"LivingRoom", "Kitchen"}, 0,
                   {"Fridge", "Sofa", "Stove"});
    StartGame();
    // The GoToHouse() helper would step two seconds into the reveals, and the state before the
    // first one has to be seen here.
    Zarel::LevelLink::Current()->GoToHouse();
    Step(2);
    EXPECT_FLOAT_EQ(House().transform()->Position().x,
                    House().GetXToCenterRoom(RoomNamed("LivingRoom")))
        << "the first room of the reveal order is in view";
    EXPECT_FALSE(Shown(RoomNamed("LivingRoom"), "Sofa")) << "a new item waits for its reveal";
    EXPECT_TRUE(Shown(RoomNamed("LivingRoom"), "Bookshelf"));
    EXPECT_EQ(Overlay().ShownBackBtn(), nullptr);
    StepSeconds(4);
    EXPECT_TRUE(Shown(RoomNamed("LivingRoom"), "Sofa"));
    EXPECT_TRUE(Shown(RoomNamed("Kitchen"), "Fridge"));
    EXPECT_TRUE(Shown(RoomNamed("Kitchen"), "Stove"));
    // Revealing also empties the stored list, so the same items are not presented again on the
    // next visit.
    EXPECT_EQ(Save().NewItemsCount(), 0);
    EXPECT_FLOAT_EQ(House().transform()->Position().x,
                    House().GetXToCenterRoom(RoomNamed("Kitchen")));
    EXPECT_NE(Overlay().ShownBackBtn(), nullptr);
    EXPECT_EQ(House().Scroller()->State(), Zarel::HouseScroller::ScrollState::None);
}

TEST_F(HouseViewTest, ThreeNewItemsOfOneRoomAreRevealedWithoutMovingTheHouse) {
    sdk.remoteVariables.SetOverride("B_ITEM_TO_HOUSE", 0);
    WriteHouseSave(15, {"Fridge", "Stove", "KitchenTable"}, {"LivingRoom", "Kitchen"}, 0,
                   {"Fridge", "Stove", "KitchenTable"});
    StartGame();
    Zarel::LevelLink::Current()->GoToHouse();
    Step(2);
    const float kitchen = House().GetXToCenterRoom(RoomNamed("Kitchen"));
    // Checked in each of 240 frames, because a move away and back between two reveals would not
    // show at the end. ASSERT stops at the first wrong frame instead of reporting the same failure
    // many times.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        ASSERT_FLOAT_EQ(House().transform()->Position().x, kitchen) << "frame " << frame;
        Step();
    }
    for (const char* item : {"Fridge", "Stove", "KitchenTable"})
        EXPECT_TRUE(Shown(RoomNamed("Kitchen"), item)) << item;
    EXPECT_NE(Overlay().ShownBackBtn(), nullptr);
}

TEST_F(HouseViewTest, ADragScrollsTheHouseAndItSettlesOnTheNearestRoom) {
    WriteHouseSave(25, {}, {"LivingRoom", "Kitchen", "Bedroom"});
    StartGame();
    GoToHouse();
    const float width = static_cast<float>(Engine::Screen::Width());
    const float y = static_cast<float>(Engine::Screen::Height()) * 0.5f;
    // The finger crosses nine tenths of the screen width in 12 steps, fast enough that the release
    // still carries speed.
    fingers.Drag({width * 0.95f, y}, {width * 0.05f, y}, 12);
    EXPECT_EQ(House().Scroller()->State(), Zarel::HouseScroller::ScrollState::Inertia)
        << "a quick release glides on";
    StepSeconds(2);
    const float x = House().transform()->Position().x;
    EXPECT_LT(x, -1.0f) << "dragged to the left, the house shows the rooms to the right";
    // Where the glide ends depends on the speed of the release, so any room will do as long as x
    // matches its centre.
    bool onARoom = false;
    for (const auto& room : House().Rooms())
        onARoom = onARoom || std::abs(x - House().GetXToCenterRoom(*room)) < 1e-4f;
    EXPECT_TRUE(onARoom) << x;
    EXPECT_EQ(House().Scroller()->State(), Zarel::HouseScroller::ScrollState::None);
}

TEST_F(HouseViewTest, DraggingPastTheFirstRoomIsHeldBackAndSnapsBack) {
    WriteHouseSave(5, {}, {"LivingRoom"});
    StartGame();
    GoToHouse();
    Zarel::HouseScroller& scroller = *House().Scroller();
    scroller.OnFingerDown(nullptr);
    for (int i = 0; i < 10; ++i) {
        const float before = House().transform()->Position().x;
        scroller.OnFingerUpdate({0.5f, 0, 0});
        const float moved = House().transform()->Position().x - before;
        // Each move asks for 0.5 and may lose at most 0.1, so at least 0.4 must remain, less a
        // small tolerance for float rounding.
        EXPECT_GT(moved, 0.5f - 0.1f - 1e-4f) << "the pull takes at most a tenth from each move";
        // The first move starts exactly on the first room and may pass in full. Every later one
        // starts beyond it and must lose more than 0.001.
        EXPECT_LT(moved, i == 0 ? 0.5f + 1e-4f : 0.5f - 1e-3f)
            << "beyond the room it lags the finger";
        Step();
    }
    EXPECT_GT(House().transform()->Position().x, 0.0f);
    scroller.OnFingerUp(nullptr);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(House().transform()->Position().x, 0.0f);
}

TEST_F(HouseViewTest, AFingerDownDuringASnapStopsIt) {
    WriteHouseSave(25, {}, {"LivingRoom", "Kitchen", "Bedroom"});
    StartGame();
    GoToHouse();
    Zarel::HouseScroller& scroller = *House().Scroller();
    Engine::Vector3 p = House().transform()->Position();
    // The living room is centred at x = 0 and the kitchen at -8, so the halfway point is -4 and -5
    // already lies on the kitchen's side.
    p.x = -5.0f; // the kitchen stands 3 right of the middle, the living room 5 left
    House().transform()->SetPosition(p);
    // Down and up with no move between them is a release at zero speed, which skips the glide.
    scroller.OnFingerDown(nullptr);
    scroller.OnFingerUp(nullptr);
    Step();
    EXPECT_EQ(scroller.State(), Zarel::HouseScroller::ScrollState::Snap)
        << "a slow release snaps at once, without gliding";
    EXPECT_EQ(scroller.SnapTarget(), &RoomNamed("Kitchen"));
    scroller.OnFingerDown(nullptr);
    EXPECT_EQ(scroller.State(), Zarel::HouseScroller::ScrollState::Finger);
    EXPECT_EQ(scroller.Velocity(), 0.0f);
    const float held = House().transform()->Position().x;
    Step(10);
    // Compared exactly: while a finger rests on the house without moving, neither the snap nor any
    // remaining speed may shift it.
    EXPECT_EQ(House().transform()->Position().x, held);
}

TEST_F(HouseViewTest, ARoomOpensOnlyOnceTheKeyIsUsedThenDropsItsChainAndTagsEveryPlace) {
    WriteHouseSave(11, {"Sofa"}, {"LivingRoom"});
    StartGame();
    // StartGame has already opened the rooms due by level 11, the Kitchen among them. Leaving only
    // the LivingRoom open makes the Kitchen due again.
    Save().ClearOpenRooms(RoomId("LivingRoom")); // as if level 10 had just been completed
    Mode().ContinueToNextLevel();
    StepSeconds(3);
    auto* key = Ui().GetOverlay<Zarel::KeyOverlay>();
    ASSERT_TRUE(Ui().IsOverlayActive<Zarel::KeyOverlay>()) << "the key is announced first";
    EXPECT_FALSE(House().gameObject()->ActiveSelf()) << "and the house waits for it";
    EXPECT_FALSE(Save().IsRoomOpen(RoomId("Kitchen")));
    TapButton(key->UseBtn());
    // This wait has to end after the house appears but before the chain is gone, so it is tied to
    // the length of the opening sequence and must follow any change to it.
    StepSeconds(1.5f);
    Zarel::Room& kitchen = RoomNamed("Kitchen");
    EXPECT_TRUE(House().gameObject()->ActiveSelf());
    EXPECT_EQ(kitchen.State(), Zarel::Room::RoomState::Locked) << "the chain is still on";
    // For a while the save and the scene disagree: IsRoomOpen() is already true while State()
    // stays Locked until the chain has dropped. Code that asks whether a room is open has to pick
    // the right one of the two.
    EXPECT_TRUE(Save().IsRoomOpen(kitchen.Id())) << "but the save already holds the room";
    StepSeconds(3);
    EXPECT_EQ(kitchen.State(), Zarel::Room::RoomState::Open);
    EXPECT_FALSE(kitchen.Chain()->gameObject()->ActiveSelf());
    EXPECT_EQ(Wall(kitchen)->DrawMaterial().Kind(), Engine::ShaderKind::Standard);
    EXPECT_EQ(ShownTags(kitchen), kitchen.ItemCount()) << "nothing of it is owned yet";
    EXPECT_EQ(kitchen.OpenItemCount(), 0);
    StepSeconds(2);
    // No button is tapped for this: after an opening the game returns to the puzzle by itself.
    EXPECT_TRUE(Shows(Build()->OpenBtn())) << "back to the puzzle";
}

TEST_F(HouseViewTest, EnteringTheGameOnLevel25OpensTheRoomsOfLevels0To20) {
    // The save names only the LivingRoom, so the rooms of levels 10 and 20 must be added while the
    // game starts.
    WriteHouseSave(25, {}, {"LivingRoom"});
    StartGame();
    const std::vector<RoomId> open = Save().GetOpenRooms();
    EXPECT_THAT(std::vector<std::string>(open.begin(), open.end()),
                ::testing::UnorderedElementsAre("LivingRoom", "Kitchen", "Bedroom"));
}

TEST_F(HouseViewTest, OnLevel11TheRoomOfLevel10IsDueUntilItIsOpen) {
    WriteHouseSave(11, {}, {"LivingRoom"});
    StartGame();
    Save().ClearOpenRooms(RoomId("LivingRoom")); // as if level 10 had just been completed
    RoomId due;
    // The argument is the level now being entered, one past the completed one, so 11 asks for the
    // room of level 10.
    EXPECT_TRUE(House().TryGetRoomToOpen(11, due));
    EXPECT_EQ(due, RoomId("Kitchen"));
    Save().AddRoom(due);
    RoomId again;
    // The result and the out parameter say different things: false means there is nothing to open,
    // though the id is still filled in. Callers must test the result, not whether the id is empty.
    EXPECT_FALSE(House().TryGetRoomToOpen(11, again));
    EXPECT_EQ(again, RoomId("Kitchen")) << "it names the room even when it is open";
}

TEST_F(HouseViewTest, LockingARoomAgainKeepsTheColoursItOpensWith) {
    WriteHouseSave(5, {}, {"LivingRoom"});
    StartGame();
    GoToHouse();
    Zarel::Room& kitchen = RoomNamed("Kitchen");
    const std::size_t greyed = kitchen.GreyedRendererCount();
    // The room is locked already, so this locks it a second time. If the grey materials were then
    // remembered as the room's own, opening it would bring grey back instead of the standard look
    // checked below.
    kitchen.SetOpen(false);
    EXPECT_EQ(kitchen.GreyedRendererCount(), greyed) << "grey is never taken for its own colour";
    kitchen.SetOpen(true);
    EXPECT_EQ(Wall(kitchen)->DrawMaterial().Kind(), Engine::ShaderKind::Standard);
}

TEST_F(HouseViewTest, ALockedRoomHidesEveryTagAndAnOpenOneShowsWhatItIsAskedTo) {
    WriteHouseSave(5, {}, {"LivingRoom"});
    StartGame();
    GoToHouse();
    Zarel::Room& living = RoomNamed("LivingRoom");
    // Shows items the save does not hold, and with every place filled no tag is left.
    living.ShowAllItems();
    EXPECT_EQ(living.OpenItemCount(), living.ItemCount());
    EXPECT_EQ(ShownTags(living), 0);
    living.HideAllItemsAndTags();
    EXPECT_EQ(living.OpenItemCount(), 0);
    EXPECT_EQ(ShownTags(living), 0);
    // An empty list means that nothing is owned, so every item is hidden and the tags depend on
    // the room's state alone.
    living.UpdateRoom({});
    EXPECT_EQ(ShownTags(living), living.ItemCount()) << "open: a tag in every empty place";
    // SetOpen changes the state, and UpdateRoom with the same empty list then gives the opposite
    // answer for the tags.
    living.SetOpen(false);
    living.UpdateRoom({});
    EXPECT_EQ(ShownTags(living), 0) << "locked: no tag, though nothing is owned";
    EXPECT_EQ(living.OpenItemCount(), 0);
}

TEST_F(HouseViewTest, RevealingAnItemOfAnotherRoomOrInALockedOneDoesNothingNotEvenTheSound) {
    WriteHouseSave(5, {"Sofa"}, {"LivingRoom"});
    StartGame();
    GoToHouse();
    Zarel::Room& living = RoomNamed("LivingRoom");
    Zarel::Room& kitchen = RoomNamed("Kitchen");
    const std::string reveal = Zarel::Variables::Game()->house.itemReveal;
    ASSERT_FALSE(reveal.empty());
    // Counts the plays of the reveal sound by name, as other sounds may land in the same record.
    const auto reveals = [&reveal] {
        return std::count_if(Engine::Audio::Played().begin(), Engine::Audio::Played().end(),
                             [&reveal](const Engine::PlayedSound& p) { return p.name == reveal; });
    };
    // Sounds played on the way to the house would otherwise still be in the record.
    Engine::Audio::ClearRecord();
    const int shown = living.OpenItemCount();
    // Two different reasons to refuse: the LivingRoom has no Fridge, and the Kitchen has one but
    // is locked.
    living.RevealItem(ItemId("Fridge"));
    kitchen.RevealItem(ItemId("Fridge"));
    EXPECT_EQ(reveals(), 0);
    EXPECT_EQ(living.OpenItemCount(), shown);
    EXPECT_EQ(kitchen.OpenItemCount(), 0) << "the kitchen is locked";
    // The counterpart that must work, which proves that the counter does notice the sound.
    // Bookshelf is not among the saved items, so RevealItem goes by the room and its lock, not by
    // ownership.
    living.RevealItem(ItemId("Bookshelf"));
    EXPECT_EQ(reveals(), 1);
    EXPECT_EQ(living.OpenItemCount(), shown + 1);
}

TEST_F(HouseViewTest, AnOpeningRoomBurstsWithConfettiFromWhereItStands) {
    WriteHouseSave(11, {"Sofa"}, {"LivingRoom"});
    StartGame();
    Save().ClearOpenRooms(RoomId("LivingRoom"));
    Mode().ContinueToNextLevel();
    // The largest number of particles seen in any one frame, so the test need not know when the
    // burst happens.
    std::size_t most = 0;
    for (int frame = 0; frame < 480; ++frame) {
        // The house waits until the key has been used, so without this the room would never open.
        UseKeyIfShown();
        Step();
        // Read anew in each frame, because the room moves along when the house scrolls.
        const Engine::Vector3 kitchen = RoomNamed("Kitchen").transform()->Position();
        // Only confetti in world space that starts within 0.01 of the Kitchen is counted, so a
        // burst elsewhere cannot satisfy the test.
        for (const Engine::ParticleEmitter* e :
             runtime.FindObjectsOfType<Engine::ParticleEmitter>())
            if (e->Settings().look == Engine::ParticleLook::Confetti &&
                e->Settings().space == Engine::ParticleSpace::World &&
                glm::length(e->Origin() - kitchen) < 0.01f)
                most = std::max(most, e->Particles().size());
    }
    EXPECT_GT(most, 50u);
}

struct InterfaceCase {
    const char* name;
    int level;
    bool advanced;
    // GoogleTest finds this through argument-dependent lookup and prints the case's name in a
    // failure instead of its raw bytes.
    friend void PrintTo(const InterfaceCase& c, std::ostream* out) { *out << c.name; }
};

// The fixture base already is a test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class HouseInterfaceTest : public HouseViewTest,
                           public ::testing::WithParamInterface<InterfaceCase> {};

TEST_P(HouseInterfaceTest, TheSimpleInterfaceGivesWayToTheAdvancedOneOnLevelTwenty) {
    WriteHouseSave(GetParam().level, {}, {"LivingRoom"});
    StartGame();
    GoToHouse();
    EXPECT_EQ(Overlay().AdvancedUi()->ActiveSelf(), GetParam().advanced);
    EXPECT_EQ(Overlay().SimpleUi()->ActiveSelf(), !GetParam().advanced);
}

// The two levels lie on either side of the switch: 19 is the last with the simple interface and 20
// the first with the advanced one.
INSTANTIATE_TEST_SUITE_P(Levels, HouseInterfaceTest,
                         ::testing::Values(InterfaceCase{"Level19", 19, false},
                                           InterfaceCase{"Level20", 20, true}),
                         Testing::CaseName());

TEST_F(HouseViewTest, ALockedRoomInTheMiddleOffersNoShop) {
    WriteHouseSave(5, {}, {"LivingRoom"});
    StartGame();
    GoToHouse();
    // Called directly, so the Kitchen need not be scrolled into the middle first.
    Overlay().ShowRoomActions(RoomNamed("Kitchen"));
    EXPECT_FALSE(Overlay().DecorationShop()->gameObject()->ActiveSelf());
    // The offer to unlock does not come up through this call either; the tests below bring it up
    // with SetAndShowRoom.
    EXPECT_FALSE(Overlay().UnlockNow()->gameObject()->ActiveSelf());
    EXPECT_FALSE(Overlay().LabelOf(RoomNamed("Kitchen"))->InfoHat()->ActiveSelf());
    EXPECT_EQ(Overlay().LabelOf(RoomNamed("Kitchen"))->LockedText()->Text(), "Level 10");
}

TEST_F(HouseViewTest, UnlockNowOpensALockedRoomForAWatchedVideoAndAnnouncesIt) {
    WriteHouseSave(5, {}, {"LivingRoom"});
    StartGame();
    GoToHouse();
    Zarel::RoomUnlockNow& unlock = *Overlay().UnlockNow();
    unlock.SetAndShowRoom(RoomNamed("Kitchen"));
    ASSERT_TRUE(unlock.Button()->interactable()) << "a video is ready";
    TapButton(unlock.Button());
    Step();
    EXPECT_FALSE(unlock.Button()->interactable()) << "one tap, one video";
    EXPECT_FALSE(Save().IsRoomOpen(RoomId("Kitchen"))) << "not before the video has paid";
    // Half a second more than a video lasts, so that its reward has arrived.
    StepSeconds(Engine::Adverts::DefaultSeconds + 0.5f);
    EXPECT_TRUE(Save().IsRoomOpen(RoomId("Kitchen")));
    // The event asset keeps the id it last announced, so the announcement can be checked
    // afterwards without a listener.
    EXPECT_EQ(assets.Get<Zarel::RoomEvent>("data/values/roomOpen")->Value(), RoomId("Kitchen"));
    EXPECT_FALSE(unlock.gameObject()->ActiveSelf());
}

TEST_F(HouseViewTest, AFailedUnlockVideoOpensNothingAndOffersTheButtonAgain) {
    WriteHouseSave(5, {}, {"LivingRoom"});
    StartGame();
    GoToHouse();
    Zarel::RoomUnlockNow& unlock = *Overlay().UnlockNow();
    unlock.SetAndShowRoom(RoomNamed("Kitchen"));
    // Set just before the tap, so that it is the showing of the video that fails.
    sdk.remoteVariables.SetOverride("SDK_AD_SHOW_FAILS", true);
    TapButton(unlock.Button());
    // Two frames are enough, since a video that fails to show is not waited out.
    Step(2);
    sdk.remoteVariables.ClearOverrides();
    EXPECT_FALSE(Save().IsRoomOpen(RoomId("Kitchen")));
    EXPECT_TRUE(unlock.Button()->interactable());
    EXPECT_TRUE(unlock.gameObject()->ActiveSelf());
}

TEST_F(HouseViewTest, TheNewRoomPresentationShowsAnEmptyRoomUnderItsTitleUntilContinue) {
    WriteHouseSave(15, {"Fridge"}, {"LivingRoom", "Kitchen"});
    StartGame();
    GoToHouse();
    auto& overlay = *Ui().ShowOverlay<Zarel::NewRoomOverlay>();
    // An empty id and an unknown one are both accepted and leave the overlay without a room.
    for (const char* nothing : {"", "NoSuchRoom"}) {
        overlay.ShowRoom(RoomId(nothing));
        EXPECT_EQ(overlay.ShownRoom(), nullptr) << nothing;
    }
    overlay.ShowRoom(RoomId("Kitchen"));
    overlay.ShowRoom(RoomId("Kitchen")); // shown again, it still holds one copy
    Step();
    Zarel::Room* copy = overlay.ShownRoom();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &RoomNamed("Kitchen")) << "a copy, not the house's own room";
    // Exactly one more room than the house owns; a copy left over from the first of the two calls
    // would make it two.
    EXPECT_EQ(runtime.FindObjectsOfType<Zarel::Room>().size(), House().Rooms().size() + 1);
    EXPECT_EQ(overlay.RoomTitle()->Text(), RoomNamed("Kitchen").Group()->Title());
    EXPECT_EQ(copy->OpenItemCount(), 0) << "even the fridge the player owns";
    EXPECT_EQ(ShownTags(*copy), 0);
    EXPECT_EQ(copy->gameObject()->Layer(), Zarel::Base::Layers::UI);
    // Unlike the raw pointer, the Ref turns false once its object is destroyed, so it can show
    // that the copy is gone.
    Engine::Ref<Zarel::Room> shown = copy;
    TapButton(overlay.ContinueBtn());
    Step();
    EXPECT_FALSE(Ui().IsOverlayActive<Zarel::NewRoomOverlay>());
    EXPECT_FALSE(shown) << "closing drops the copy";
    // The items were hidden on the copy alone; had the overlay worked on the house's own room, the
    // Fridge would be missing here.
    EXPECT_TRUE(Shown(RoomNamed("Kitchen"), "Fridge")) << "the house's own room is untouched";
}

TEST(RoomUiPercent, IsTheShareOfShownItemsRoundedHalfToEven) {
    struct Case {
        int shown, total, percent;
    };
    // 3/7 is 42.86 and becomes 43. The two halves tell the rounding rule: 12.5 goes down to 12 and
    // 37.5 goes up to 38, each to the even neighbour, where rounding half up would give 13 for the
    // first. A room without items gives 0 instead of dividing by zero.
    for (const Case c :
         {Case{3, 7, 43}, Case{1, 8, 12}, Case{3, 8, 38}, Case{0, 0, 0}, Case{7, 7, 100}})
        EXPECT_EQ(Zarel::RoomUi::ShownPercent(c.shown, c.total), c.percent)
            << c.shown << "/" << c.total;
}

} // namespace
