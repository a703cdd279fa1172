/*
 * Checks which parts the boxes of each kind of order hold for a given level and save. The fixture
 * tests fill a save record, start the game from it, and only then ask an order for its puzzles.
 * Part ids are mapped back to items through the item database of the running game, so rarity, room
 * and ownership can be compared. The duplicate rule and the seed are static functions and are
 * tested without a game.
 */
#include "box/PuzzleGenerator.h"
#include "catalogue/ItemDB.h"
#include "data/ItemGroupDefinition.h"
#include "data/ItemRarity.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "orders/OrderData.h"
#include "orders/OrderHandler.h"
#include "orders/OrderHandlerFree.h"
#include "orders/OrderManager.h"
#include "platform/random/Random.h"
#include "support/CaseName.h"
#include "support/LevelScene.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

using Zarel::ItemId;
using Zarel::PuzzleDefinition;

// Item starts as null, so a part id the lookup leaves unresolved gives null and not an
// indeterminate pointer.
Zarel::Item* ItemOf(const PuzzleDefinition& puzzle) {
    Zarel::Item* item = nullptr;
    Zarel::ItemDB::Game()->TryGetItemFromPartId(puzzle.partId, item);
    return item;
}

// Compares addresses, not ids. The null check keeps an unresolved part from matching should the
// coin item itself be null.
bool IsCoinGems(const PuzzleDefinition& puzzle) {
    const Zarel::Item* item = ItemOf(puzzle);
    return item && item == Zarel::ItemDB::Game()->ItemCoinGemsFab();
}

class OrderHandlersTest : public Test::LevelScene {
protected:
    // The record is taken by value, so marking it as reviewed leaves the caller's copy alone. The
    // save has to be written before the game starts, or the game would not begin from this record.
    void StartWith(int level, Zarel::SaveData110 record) {
        record.reviewed = true;
        WriteSave(level, {"Mailer"}, record);
        StartGame();
    }
    Zarel::OrderData* Order(const std::string& name) {
        return assets.Get<Zarel::OrderData>("data/orders/" + name);
    }
    // Past their start parts, the free and rare orders choose at random.
    static Zarel::SaveData110 PastStartParts() {
        Zarel::SaveData110 record;
        // The count serves as the k of the start parts: 50 would ask for parts 150 to 152, beyond
        // the authored lists, so the random choice takes over.
        record.orderTypeCount = {{"Free", 50}, {"Rare", 50}};
        return record;
    }
};

// The chance of preferring a never-seen item falls from certainty at ten owned items to
// the configured duplicate percentage at 25.
TEST(NeverSeenRuleTest, PrefersTheNeverSeenUnlessTheDrawFallsUnderTheDuplicateChance) {
    struct Row {
        double draw;
        int owned;
        double maxDuplicate;
        bool neverSeen;
    };
    // The duplicate chance climbs in a straight line from 0 at 10 owned to the maximum at 25. For
    // 16 owned and a maximum of 30 that is 30 * 6 / 15 = 12 percent, so a draw of 0.13 prefers the
    // never-seen and 0.11 does not. Past 25 it stays at the maximum: without that cap 40 owned
    // would give 60 percent and the draw of 0.31 would turn out false. A draw equal to the chance,
    // 0.30 at 25 owned, counts as a duplicate.
    for (const Row& row :
         {Row{0.01, 0, 30, true}, Row{0.01, 10, 30, true}, Row{0.13, 16, 30, true},
          Row{0.11, 16, 30, false}, Row{0.31, 40, 30, true}, Row{0.29, 40, 30, false},
          Row{0.30, 25, 30, false}, Row{0.99, 1000, 100, false}})
        EXPECT_EQ(Zarel::OrderHandler::CreateNeverSeen(row.draw, row.owned, row.maxDuplicate),
                  row.neverSeen)
            << "draw " << row.draw << ", " << row.owned << " owned, max " << row.maxDuplicate;
}

TEST(OrderSeedTest, IsTheLevelPlusTenThousandAndWrapsAtTheIntLimit) {
    EXPECT_EQ(Zarel::OrderHandler::SeedFor(1), 10001);
    // INT_MAX + 1 wraps to INT_MIN, and the remaining 9999 are added to that. Signed overflow is
    // undefined in C++, so the sum must not be formed as a plain int addition.
    EXPECT_EQ(Zarel::OrderHandler::SeedFor(INT_MAX), INT_MIN + 9999);
    EXPECT_EQ(Zarel::OrderHandler::SeedFor(INT_MAX - 9999), INT_MIN);
}

// With few items owned the free order's first new item is one the player never had:
// owned sets that leave one, two or all three common living-room items unseen.
struct NeverSeenCase {
    std::vector<std::string> owned;
    int level;
};

class FreeOrderNeverSeenTest : public OrderHandlersTest,
                               public ::testing::WithParamInterface<NeverSeenCase> {};

TEST_P(FreeOrderNeverSeenTest, TheFirstNewItemIsOneThePlayerNeverHad) {
    const std::vector<std::string>& owned = GetParam().owned;
    // Without these counts the order would hand out its authored start parts and show nothing
    // about how new items are chosen.
    Zarel::SaveData110 record = PastStartParts();
    record.items = owned;
    record.openRooms = {"LivingRoom"};
    StartWith(GetParam().level, record);
    const std::vector<PuzzleDefinition> puzzles = Order("FreeOrder")->GetPuzzles(3);
    ASSERT_EQ(puzzles.size(), 3u);
    // A substituted first box hides the item that was chosen for it.
    if (IsCoinGems(puzzles.front())) GTEST_SKIP() << "the first box holds coins and gems";
    const Zarel::Item* first = ItemOf(puzzles.front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::find(owned.begin(), owned.end(), first->Id().Id()), owned.end())
        << first->Id().Id() << " is owned";
    EXPECT_EQ(first->Rarity(), Zarel::ItemDB::Game()->Common());
}

// The largest set holds three items, well under the ten at which duplicates become possible, so
// the preference is certain for every case and no draw can upset the test. A set of ten or more
// would make it depend on the seed.
std::vector<NeverSeenCase> NeverSeenCases() {
    std::vector<NeverSeenCase> cases;
    for (const std::vector<std::string>& owned : std::vector<std::vector<std::string>>{
             {}, {"Sofa"}, {"Sofa", "Bookshelf"}, {"Bookshelf", "CoffeeTable", "FloorLamp"}})
        for (int level : {4, 9, 17, 33})
            cases.push_back({owned, level});
    return cases;
}

// The cases carry no names and are numbered from 0, with the levels running fastest. Case 6 is set
// 6 / 4 = 1, which is {"Sofa"}, at level index 6 % 4 = 2, which is 17.
INSTANTIATE_TEST_SUITE_P(OwnedSets, FreeOrderNeverSeenTest, ::testing::ValuesIn(NeverSeenCases()));

// Whatever else is computed in between, an order's content follows from the level and
// the save alone.
TEST_F(OrderHandlersTest, TheSameLevelAndSaveGiveTheSameContentsEveryTime) {
    Zarel::SaveData110 record = PastStartParts();
    // Three completed orders is a place in the cycle that offers one room order, which the list
    // below needs to reach four.
    record.orderCount = 3;
    record.buildSlots = {Zarel::SlotData(ItemId("Sofa"), {0}),
                         Zarel::SlotData(ItemId("FloorLamp"), {0})};
    StartWith(23, record);
    std::vector<Zarel::OrderData*> orders = {Order("FreeOrder"), Order("RareOrder"),
                                             Order("EpicOrder")};
    // Room orders have no asset of their own to load by name, so the one on offer is taken from
    // the manager.
    for (Zarel::OrderData* order :
         assets.Get<Zarel::OrderManager>("data/catalogue/OrderManager")->GetOrders())
        if (order->roomGroup) orders.push_back(order);
    ASSERT_EQ(orders.size(), 4u) << "a room order is on offer";
    std::vector<std::vector<PuzzleDefinition>> first;
    for (Zarel::OrderData* order : orders)
        first.push_back(order->GetPuzzles(3));
    for (int round = 0; round < 3; ++round) {
        // A handler that drew from the shared generator instead of one seeded by the level would
        // give different contents from here on.
        Engine::Random::Value(); // the shared generator moves on meanwhile
        // The test compares before it decrements, so the unsigned index visits 3, 2, 1, 0 and
        // stops without wrapping into the body. Going backwards also shows that the contents do
        // not depend on which order is computed first.
        for (std::size_t i = orders.size(); i-- > 0;)
            EXPECT_EQ(orders[i]->GetPuzzles(3), first[i]) << orders[i]->id << ", round " << round;
    }
    // Two empty lists are equal too, so the comparisons above would pass if nothing were ever
    // delivered.
    for (const std::vector<PuzzleDefinition>& puzzles : first)
        EXPECT_FALSE(puzzles.empty());
}

// The k-th free and rare orders hand out start parts 3k, 3k + 1 and 3k + 2.
struct StartPartsCase {
    const char* name;
    // Asset name under data/orders, as opposed to the id below, which is the key of the saved
    // count.
    const char* order;
    const char* id;
    // Orders of this kind already counted in the save.
    int k;
};

class StartPartsTest : public OrderHandlersTest,
                       public ::testing::WithParamInterface<StartPartsCase> {};

TEST_P(StartPartsTest, TheFirstOrdersHandOutTheStartPartsInAuthoredOrder) {
    const StartPartsCase& row = GetParam();
    auto* generator = assets.Get<Zarel::PuzzleGenerator>("data/catalogue/PuzzleGenerator");
    Zarel::SaveData110 record;
    record.orderTypeCount = {{row.id, row.k}};
    StartWith(5, record);
    const auto& starts =
        std::string(row.id) == "Free" ? generator->StartPartsCommon() : generator->StartPartsRare();
    // Keeps the indexing below in range: k = 1 reads starts[3] to starts[5], so six parts must
    // exist.
    ASSERT_GE(static_cast<int>(starts.size()), 3 * row.k + 3);
    const std::vector<PuzzleDefinition> puzzles = Order(row.order)->GetPuzzles(3);
    ASSERT_EQ(puzzles.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(puzzles[static_cast<std::size_t>(i)].partId,
                  starts[static_cast<std::size_t>(3 * row.k + i)]->Id());
}

INSTANTIATE_TEST_SUITE_P(Orders, StartPartsTest,
                         ::testing::Values(StartPartsCase{"FreeFirst", "FreeOrder", "Free", 0},
                                           StartPartsCase{"FreeSecond", "FreeOrder", "Free", 1},
                                           StartPartsCase{"RareFirst", "RareOrder", "Rare", 0}),
                         Testing::CaseName());

TEST_F(OrderHandlersTest, AnEpicOrderDeliversEveryPartOfAnItemItDoesNotOwn) {
    Zarel::SaveData110 record;
    record.openRooms = {"LivingRoom"};
    StartWith(8, record);
    // Three boxes are asked for and four come back: an epic order is sized by the parts of its
    // item, not by the argument.
    const std::vector<PuzzleDefinition> puzzles = Order("EpicOrder")->GetPuzzles(3);
    ASSERT_EQ(puzzles.size(), 4u) << "the living room's epic item has four parts";
    const std::vector<std::string> parts =
        Zarel::ItemDB::Game()->GetPartsList(ItemOf(puzzles.front())->Id());
    for (std::size_t i = 0; i < puzzles.size(); ++i)
        EXPECT_EQ(puzzles[i].partId, parts[i]);
    EXPECT_EQ(ItemOf(puzzles.front())->Rarity(), Zarel::ItemDB::Game()->Epic());
}

// Every kitchen item owned and none being built: two common fallbacks and a rare one.
TEST_F(OrderHandlersTest, ARoomOrderWithEverythingOwnedDeliversItsFallbackPicks) {
    Zarel::SaveData110 record;
    record.orderCount = 3;
    record.openRooms = {"LivingRoom", "Kitchen"};
    record.items = {"Sofa",        "Bookshelf",    "CoffeeTable",    "FloorLamp",
                    "PottedPlant", "KitchenChair", "KitchenCounter", "KitchenTable",
                    "Fridge",      "Stove",        "CoffeeMachine",  "PizzaOven"};
    StartWith(30, record);
    const Zarel::ItemDB& db = *Zarel::ItemDB::Game();
    auto* manager = assets.Get<Zarel::OrderManager>("data/catalogue/OrderManager");
    // With everything owned the offer would hold no order for this room, so the test builds one
    // from the manager's template. The copy supplies the handler and the other settings; the group
    // and id have to be set afterwards or the copy would overwrite them.
    Zarel::OrderData kitchen;
    kitchen.CopyFrom(*manager->singleRoomOrderFab);
    Zarel::ItemGroupDefinition* group = nullptr;
    ASSERT_TRUE(db.TryGetRoomGroup(Zarel::RoomId("Kitchen"), group));
    kitchen.roomGroup = group;
    kitchen.id = "Kitchen";
    const std::vector<PuzzleDefinition> puzzles = kitchen.GetPuzzles(3);
    ASSERT_EQ(puzzles.size(), 3u);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        // A substituted box no longer shows which item was picked, so neither its room nor its
        // rarity can be checked.
        if (IsCoinGems(puzzles[i])) continue;
        const Zarel::Item* item = ItemOf(puzzles[i]);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->RoomGroup(), group) << item->Id().Id();
        EXPECT_EQ(item->Rarity(), i < 2 ? db.Common() : db.Rare()) << item->Id().Id();
    }
}

// Makes the inherited method callable from the test, with no change to what it does.
struct SubstitutingHandler : Zarel::OrderHandlerFree {
    using OrderHandler::SubstituteCommonWithCoinGem;
};

// Only a common item's box changes its content, and of its boxes the last one.
TEST_F(OrderHandlersTest, TheCoinsAndGemsTakeTheLastBoxOfACommonItem) {
    // The coin item and the part lookups come from the running game's item database, so the game
    // has to be started first.
    StartWith(5, {});
    SubstitutingHandler handler;
    const std::string coins =
        Zarel::ItemDB::Game()->GetPartsList(Zarel::ItemDB::Game()->ItemCoinGemsFab()->Id())[0];
    // Sofa is common and FloorLamp is rare, so boxes 0 and 2 qualify and the later one, 2, is
    // replaced. The result has to be the same for each seed.
    for (int seed : {1, 2, 3, 4}) {
        Engine::SystemRandom random(seed);
        std::vector<PuzzleDefinition> puzzles = {{Zarel::BoxId("Mailer"), "Sofa_Base"},
                                                 {Zarel::BoxId("LongBox"), "FloorLamp_Base"},
                                                 {Zarel::BoxId("GiftBox"), "Sofa_ArmLeft"}};
        handler.SubstituteCommonWithCoinGem(puzzles, random);
        EXPECT_EQ(puzzles[0].partId, "Sofa_Base");
        EXPECT_EQ(puzzles[1].partId, "FloorLamp_Base");
        EXPECT_EQ(puzzles[2].partId, coins);
        EXPECT_EQ(puzzles[2].box, Zarel::BoxId("GiftBox")) << "the box stays";
    }
    Engine::SystemRandom random(7);
    std::vector<PuzzleDefinition> rare = {{Zarel::BoxId("Mailer"), "FloorLamp_Base"},
                                          {Zarel::BoxId("Mailer"), "FloorLamp_Pole"}};
    // With no common item in the list there is nothing to replace, and both boxes must come back
    // untouched.
    const std::vector<PuzzleDefinition> before = rare;
    handler.SubstituteCommonWithCoinGem(rare, random);
    EXPECT_EQ(rare, before);
}

} // namespace
