#include "catalogue/ItemDB.h"
#include "house/House.h"
#include "house/Room.h"
#include "house/RoomChain.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "platform/ui/WorldText.h"
#include "presentation/RarityTag.h"
#include "presentation/RarityTagSpawn.h"
#include "support/EngineTest.h"

namespace {

// Every shipped place that can show a rarity tag has a template that makes one, and
// every label the house hangs in the world has its text.
class RarityTagContentTest : public Test::EngineTest {
protected:
    Zarel::House& ShippedHouse() {
        auto* catalogue = assets.Get<Zarel::ItemDB>("data/catalogue/ItemDB");
        EXPECT_NE(catalogue, nullptr);
        catalogue->Init();
        return *catalogue->HouseFab();
    }

    // The spawn point lies inside the part it belongs to, and its template makes a tag.
    static void ExpectTagSpawn(const Zarel::ItemPart& part, const std::string& where) {
        const Zarel::RarityTagSpawn* spawn = part.TagSpawn();
        ASSERT_NE(spawn, nullptr) << where << part.Id() << " has no tag spawn point";
        EXPECT_EQ(spawn->transform()->Parent(), part.transform())
            << where << part.Id() << ": the spawn point is another object's";
        ASSERT_NE(spawn->Fab(), nullptr) << where << part.Id();
        EXPECT_NE(spawn->Fab()->GetComponent<Zarel::RarityTag>(), nullptr) << where << part.Id();
    }
};

TEST_F(RarityTagContentTest, EveryHousePartAndRoomHasItsTagAndEveryChainItsLabel) {
    for (const Engine::Ref<Zarel::Room>& room : ShippedHouse().Rooms()) {
        const std::string where = room->Id().Id() + ": ";
        ASSERT_NE(room->RarityTagFab(), nullptr) << where << "no room tag template";
        EXPECT_NE(room->RarityTagFab()->GetComponent<Zarel::RarityTagRoom>(), nullptr) << where;
        ASSERT_NE(room->Chain(), nullptr) << where;
        EXPECT_NE(room->Chain()->Info(), nullptr) << where << "the chain has no label";
        for (const Engine::Ref<Zarel::Item>& item : room->Items())
            for (const Zarel::ItemPart* part :
                 item->gameObject()->GetComponentsInChildren<Zarel::ItemPart>(true))
                ExpectTagSpawn(*part, where);
    }
    EXPECT_TRUE(log.Errors().empty()) << ::testing::PrintToString(log.Errors());
}

// A box carries a copy of a house part: the copy's spawn point must be the copy's own.
TEST_F(RarityTagContentTest, EveryBoxHasATagOverItAndItsContentKeepsItsOwnTag) {
    const std::vector<std::string> boxes = assets.List("prefabs/boxes");
    ASSERT_FALSE(boxes.empty());
    for (const std::string& path : boxes) {
        Engine::GameObject* box = assets.Template(path);
        ASSERT_NE(box, nullptr) << path;
        const Zarel::RarityTagSpawn* overBox = nullptr;
        for (const Engine::Transform* child : box->transform()->Children())
            if (auto* spawn = child->gameObject()->GetComponent<Zarel::RarityTagSpawn>())
                overBox = spawn;
        ASSERT_NE(overBox, nullptr) << path << " has no tag spawn point";
        ASSERT_NE(overBox->Fab(), nullptr) << path;
        EXPECT_NE(overBox->Fab()->GetComponent<Zarel::RarityTag>(), nullptr) << path;
        for (const Zarel::ItemPart* part : box->GetComponentsInChildren<Zarel::ItemPart>(true))
            ExpectTagSpawn(*part, path + ": ");
    }
    EXPECT_TRUE(log.Errors().empty()) << ::testing::PrintToString(log.Errors());
}

} // namespace
