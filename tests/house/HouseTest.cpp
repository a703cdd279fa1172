/*
 * Checks how a house prefab becomes a row of numbered rooms. Tests write a JSON node tree as a raw
 * asset and take the House component from its template. InitAsFab then gives the rooms their ids,
 * unlock levels and item thresholds, which the JSON cannot set. Copies made afterwards carry these
 * values, so the order is load, InitAsFab, Instantiate.
 */
#include "house/House.h"

#include "house/HouseScroller.h"
#include "house/Room.h"
#include "items/Item.h"
#include "platform/assets/ObjectTree.h"
#include "support/ItemCatalogueFixture.h"

namespace {

using Testing::HouseNode;
using Testing::ItemNode;
using Testing::RoomNode;

// Names are the prefix plus an index from 0: Items("A", 2) gives A0 with A0_Part and A1 with
// A1_Part. The lookups by id below rely on this pattern.
std::vector<Testing::Json> Items(const std::string& prefix, int count) {
    std::vector<Testing::Json> items;
    for (int i = 0; i < count; ++i)
        items.push_back(
            ItemNode(prefix + std::to_string(i), "common", {prefix + std::to_string(i) + "_Part"}));
    return items;
}

class HouseTest : public Testing::ItemCatalogueTest {
protected:
    // Returns the component of the template itself, not of an instance, so InitAsFab called on it
    // shows in copies made later.
    Zarel::House* Load(const Testing::Json& house) {
        assets.AddRaw("prefabs/test/NumberedHouse", house);
        return assets.Template("prefabs/test/NumberedHouse")->GetComponent<Zarel::House>();
    }
};

TEST_F(HouseTest, RoomsAreNumberedFromThePreviousRoomsItemCountOrTheirOverride) {
    Testing::Json closed = RoomNode("Closed", "Attic", Items("C", 2));
    // Placed between A and B to show that an inactive room takes no number and does not feed its
    // two items into B's threshold.
    closed["active"] = false;
    Zarel::House* house = Load(HouseNode(
        {RoomNode("A", "Living", Items("A", 5)), closed, RoomNode("B", "Kitchen", Items("B", 7)),
         RoomNode("C", "Attic", Items("D", 3), 11), RoomNode("D", "Attic", Items("E", 1))}));
    house->InitAsFab();
    const auto& rooms = house->Rooms();
    ASSERT_EQ(rooms.size(), 4u) << "inactive rooms are not rooms of the house";
    // The thresholds are running sums. B needs 3 for A's five items; C adds its override of 11
    // instead of a share of B's seven, giving 14; D adds 1.8, counted as 2, giving 16.
    const int expectedThreshold[] = {0, 3, 3 + 11, 3 + 11 + 2}; // 5 x 0.6, override, 3 x 0.6 = 1.8
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        EXPECT_EQ(rooms[i]->TotalItemsToOpen(), expectedThreshold[i]) << rooms[i]->Id().Id();
        // Ten levels per place among the active rooms: 0, 10, 20, 30.
        EXPECT_EQ(rooms[i]->UnlocksOnLevel(), 10 * static_cast<int>(i));
    }
    EXPECT_EQ(rooms[1]->Id(), Zarel::RoomId("B"));
}

TEST_F(HouseTest, RoomItemsGetTheirIdsPartsAndTheRoomsGroup) {
    Testing::Json room = RoomNode("Living", "Living", Items("A", 2));
    room["children"][1]["active"] = false; // a hidden item is still the room's
    Zarel::House* house = Load(HouseNode({room}));
    house->InitAsFab();
    Zarel::Room& living = *house->Rooms().front();
    ASSERT_EQ(living.ItemCount(), 2);
    Zarel::Item* hidden = living.GetItem(Zarel::ItemId("A1"));
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->RoomGroup(), Group("Living"));
    EXPECT_TRUE(living.HasItem(Zarel::ItemId("A0")));
    EXPECT_FALSE(living.HasItem(Zarel::ItemId("B0")));
}

TEST_F(HouseTest, ACopyOfTheHouseCarriesTheNumbersOfTheTemplate) {
    Zarel::House* house = Load(HouseNode(
        {RoomNode("A", "Living", Items("A", 5)), RoomNode("B", "Kitchen", Items("B", 2))}));
    house->InitAsFab();
    // InitAsFab is not called on the copy, so the numbers have to travel with the copied
    // components.
    Engine::GameObject* copy = Engine::Instantiate(*house->gameObject());
    const auto& rooms = copy->GetComponent<Zarel::House>()->Rooms();
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[1]->Id(), Zarel::RoomId("B"));
    EXPECT_EQ(rooms[1]->TotalItemsToOpen(), 3);
    EXPECT_EQ(rooms[1]->UnlocksOnLevel(), 10);
    EXPECT_EQ(rooms[1]->GetItem(Zarel::ItemId("B1"))->RoomGroup(), Group("Kitchen"));
}

TEST_F(HouseTest, RoomNumbersAndIdsAreNotReadFromContent) {
    Testing::Json room = RoomNode("A", "Living", Items("A", 1));
    room["components"][0]["id"] = "Other";
    room["components"][0]["unlocksOnLevel"] = 99;
    Zarel::House* house = Load(HouseNode({room}));
    // InitAsFab is left out on purpose: it would set both values and hide whether loading had
    // taken them from the JSON.
    const Zarel::Room& loaded = *house->Rooms().front();
    EXPECT_TRUE(loaded.Id().IsEmpty());
    EXPECT_EQ(loaded.UnlocksOnLevel(), 0);
}

TEST_F(HouseTest, AOneRoomHousePullsEveryDragBackToItsRoom) {
    Testing::Json node = HouseNode({RoomNode("A", "Living", Items("A", 2))});
    node["children"].push_back(
        {{"name", "Scroller"},
         {"components", Testing::Json::array({{{"type", "HouseScroller"}}})}});
    Load(node)->InitAsFab();
    auto* house = Engine::Instantiate(*assets.Template("prefabs/test/NumberedHouse"))
                      ->GetComponent<Zarel::House>();
    Zarel::HouseScroller& scroller = *house->Scroller();
    // With one room the lowest and highest x coincide, so any offset already lies outside the
    // range.
    EXPECT_EQ(scroller.ScrollRange().min, scroller.ScrollRange().max) << "a single point";
    house->AllowScroll(true);
    scroller.OnFingerDown(nullptr);
    for (int i = 0; i < 10; ++i) {
        scroller.OnFingerUpdate({0.3f, 0, 0});
        Step();
    }
    // The ten moves ask for 3 units in all, but the pull towards the room takes a part, so only a
    // clear displacement is required.
    EXPECT_GT(house->transform()->Position().x, 0.5f);
    scroller.OnFingerUp(nullptr);
    StepSeconds(3);
    EXPECT_FLOAT_EQ(house->transform()->Position().x, 0.0f);
    EXPECT_EQ(scroller.State(), Zarel::HouseScroller::ScrollState::None);
}

} // namespace
