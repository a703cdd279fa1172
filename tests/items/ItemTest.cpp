/*
 * Checks how an item collects its parts from its child objects, numbers them, shows and hides
 * them, and reports their poses. The fixture builds the holder, the item and its four parts, then
 * initialises the item. Tests either change parts through the item and read the flags of the child
 * objects, or change the objects and ask the item. The item's indices follow its own part list,
 * which can be shorter than the list of children.
 */
#include "items/Item.h"

#include "items/ItemPart.h"
#include "platform/scene/Runtime.h"
#include "support/EngineTest.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

using Strings = std::vector<std::string>;

// An item with four parts P0..P3 in a scene, under a moved, turned and scaled parent.
class ItemTest : public Test::EngineTest {
protected:
    ItemTest() {
        holder = Make("Holder");
        holder->transform()->SetLocalPosition({10, 0, 0});
        holder->transform()->SetLocalEulerAngles({0, 90, 0});
        holder->transform()->SetLocalScale({2, 2, 2});
        Engine::GameObject* object = Make("Sofa", holder->transform());
        item = object->AddComponent<Zarel::Item>();
        for (int i = 0; i < 4; ++i) {
            // Appended rather than "P" + ...: g++ 12 at -O2 warns falsely (-Wrestrict) on that.
            const std::string name = std::string("P").append(std::to_string(i));
            Engine::GameObject* part = Make(name.c_str(), object->transform());
            part->transform()->SetLocalPosition({static_cast<float>(i), 0.5f, 0});
            part->AddComponent<Zarel::ItemPart>();
        }
        // Comes after the parts are attached and active, because the part list holds the parts
        // found at the time of the search.
        item->InitAsFab(nullptr);
    }

    // Goes by child position and not through the item's list, so it gives a second view to check
    // the item against.
    Engine::GameObject* Part(int index) const {
        return item->gameObject()->transform()->GetChild(index)->gameObject();
    }
    // Expects four children to be present, so it does not fit a test that has destroyed a part.
    Strings ActiveParts() const {
        Strings active;
        for (int i = 0; i < 4; ++i)
            if (Part(i)->ActiveSelf()) active.push_back(Part(i)->Name());
        return active;
    }

    Engine::GameObject* holder = nullptr;
    Zarel::Item* item = nullptr;
};

TEST_F(ItemTest, IdAndPartsComeFromTheObjectTree) {
    EXPECT_EQ(item->Id(), Zarel::ItemId("Sofa"));
    EXPECT_EQ(item->Count(), 4);
    EXPECT_EQ(item->GetPartIds(), (Strings{"P0", "P1", "P2", "P3"}));
    EXPECT_EQ(item->GetPartIndex("P2"), 2);
    EXPECT_EQ(item->GetPartIndex("Nope"), -1);
}

TEST_F(ItemTest, ActivePartsFromIndicesIgnoresIndicesOutsideThePartList) {
    const std::vector<int> indices{0, 2, 9, -1};
    item->ActivePartsFromIndices(indices);
    EXPECT_EQ(ActiveParts(), (Strings{"P0", "P2"}));
    // An empty list is a valid request and hides the parts that were showing.
    item->ActivePartsFromIndices(std::vector<int>{});
    EXPECT_TRUE(ActiveParts().empty());
}

TEST_F(ItemTest, ShowAndHidePartsByIdAndAll) {
    item->HideAllParts();
    EXPECT_TRUE(ActiveParts().empty());
    item->ShowPart("P3");
    EXPECT_EQ(ActiveParts(), Strings{"P3"});
    EXPECT_TRUE(item->PartIsActive("P3"));
    EXPECT_FALSE(item->PartIsActive("P1"));
    EXPECT_FALSE(item->PartIsActive("Nope"));
    item->ShowAllParts();
    EXPECT_EQ(ActiveParts().size(), 4u);
}

TEST_F(ItemTest, PartIsActiveReadsThePartsOwnFlag) {
    item->gameObject()->SetActive(false);
    EXPECT_TRUE(item->PartIsActive("P0")) << "active itself, though its item is hidden";
}

TEST_F(ItemTest, PlacementMatricesAreThePartsWorldAndLocalPoses) {
    const Engine::Transform* p1 = Part(1)->transform();
    const Engine::Matrix4 world = item->GetPartPlacement("P1");
    EXPECT_NEAR(world[3][0], p1->Position().x, 1e-5f);
    // P1's offset (1, 0.5, 0) doubles to (2, 1, 0), turns to (0, 1, -2) and moves with the holder
    // to (10, 1, -2). Column 3 of the matrix holds that translation.
    EXPECT_NEAR(world[3][2], -2.0f, 1e-5f) << "x 1 of the item, turned 90 degrees and doubled";
    EXPECT_NEAR(glm::length(Engine::Vector3(world[0])), 2.0f, 1e-5f) << "lossy scale";
    const Engine::Matrix4 local = item->GetLocalPartPlacement("P1");
    EXPECT_EQ(local, glm::translate(Engine::Matrix4(1.0f), Engine::Vector3(1, 0.5f, 0)));
}

TEST_F(ItemTest, PlacementOfAMissingPartIsTheZeroMatrix) {
    // Zero, not identity, so a missing part can be told from one standing unrotated at the origin.
    EXPECT_EQ(item->GetPartPlacement("Nope"), Engine::Matrix4(0.0f));
    EXPECT_EQ(item->GetLocalPartPlacement("Nope"), Engine::Matrix4(0.0f));
}

TEST_F(ItemTest, PartsFoundAreThoseActiveAtThatMoment) {
    Part(1)->SetActive(false);
    // The list is replaced, not marked: without P1, P2 moves from index 2 to 1.
    item->FindParts();
    EXPECT_EQ(item->GetPartIds(), (Strings{"P0", "P2", "P3"}));
    EXPECT_EQ(item->GetPartIndex("P2"), 1) << "indices count found parts only";
}

TEST_F(ItemTest, DestroyedPartsRebuildThePartListOnTheNextAccess) {
    runtime.Destroy(Part(0));
    // Destruction is carried out during the step. FindParts is not called here, so the item has to
    // notice the loss by itself.
    Step();
    EXPECT_EQ(item->Count(), 3);
    EXPECT_EQ(item->GetPartIds(), (Strings{"P1", "P2", "P3"}));
    EXPECT_EQ(item->GetPartIndex("P1"), 0);
}

TEST_F(ItemTest, ACopyKeepsTheIdAndPointsAtItsOwnParts) {
    Engine::GameObject* copy = Engine::Instantiate(*item->gameObject());
    Zarel::Item* copied = copy->GetComponent<Zarel::Item>();
    EXPECT_EQ(copied->Id(), Zarel::ItemId("Sofa"));
    copied->HideAllParts();
    // A copy still pointing at the source's parts would have hidden these four.
    EXPECT_EQ(ActiveParts().size(), 4u) << "the original's parts are untouched";
    EXPECT_FALSE(copy->transform()->GetChild(0)->gameObject()->ActiveSelf());
}

} // namespace
