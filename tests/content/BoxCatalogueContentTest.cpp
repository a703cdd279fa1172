#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "box/Box.h"
#include "box/BoxSideBottom.h"
#include "box/BoxSolver.h"
#include "box/Peanut.h"
#include "box/Styrofoam.h"
#include "build/ItemPart.h"
#include "data/Archetype.h"
#include "data/BoxDB.h"
#include "data/PuzzleGenerator.h"
#include "platform/touch/TouchSimulator.h"
#include "support/BoxScene.h"
#include "support/CaseName.h"

namespace {

// ---- Every box opens within the moves the level grants ----------------------------

struct BoxCase {
    std::string name;
};

std::vector<BoxCase> ShippedBoxes() {
    std::vector<BoxCase> boxes;
    for (const auto& file : std::filesystem::directory_iterator(Engine::AssetDatabase::DefaultRoot() / "prefabs/boxes"))
        if (file.path().extension() == ".json") boxes.push_back({file.path().stem().string()});
    std::sort(boxes.begin(), boxes.end(), [](const BoxCase& a, const BoxCase& b) { return a.name < b.name; });
    return boxes;
}

class ShippedBox : public Test::BoxScene, public ::testing::WithParamInterface<BoxCase> {};

// The level grants the box's minimum moves and three more; every tap spends one,
// refused taps included. The solver taps as a player would, through the touch layer.
TEST_P(ShippedBox, OpensWithinItsMoveBudgetAndHoldsItsContentInFoam) {
    Zarel::Box* opened = Open(GetParam().name);
    ASSERT_NE(opened, nullptr);
    EXPECT_GE(opened->MinMoves(), 1);
    EXPECT_LE(opened->MinMoves(), opened->TotalPartCount());
    ASSERT_NE(opened->Styro(), nullptr);
    EXPECT_NE(opened->Styro()->GetComponentInChildren<Zarel::Archetype>(true), nullptr);
    for (const Zarel::Peanut* peanut : opened->GetComponentsInChildren<Zarel::Peanut>(true))
        EXPECT_TRUE(peanut->gameObject()->ActiveSelf()) << peanut->gameObject()->Name() << " sits in the cardboard";

    Engine::TouchSimulator fingers(runtime);
    const int budget = opened->MinMoves() + 3;
    const Zarel::SolverReport report = Zarel::BoxSolver(*opened, fingers).Solve(budget);
    EXPECT_TRUE(report.solved) << "after " << ::testing::PrintToString(report.tapped);
    EXPECT_LE(report.taps, budget) << ::testing::PrintToString(report.tapped);
    EXPECT_TRUE(log.Errors().empty()) << ::testing::PrintToString(log.Errors());
}

INSTANTIATE_TEST_SUITE_P(Boxes, ShippedBox, ::testing::ValuesIn(ShippedBoxes()), Testing::CaseName());

// ---- The catalogue's authoring rules ------------------------------------------------

class ShippedBoxCatalogue : public Test::EngineTest {
protected:
    ShippedBoxCatalogue() {
        catalogue = assets.Get<Zarel::BoxDB>("data/catalogue/BoxDB");
        generator = assets.Get<Zarel::PuzzleGenerator>("data/catalogue/PuzzleGenerator");
        if (catalogue) catalogue->Init();
    }

    bool Excluded(const Zarel::Box* box) const {
        const auto& excluded = catalogue->ExcludeFromRandom();
        return std::any_of(excluded.begin(), excluded.end(), [box](const auto& e) { return e.Get() == box; });
    }

    Zarel::BoxDB* catalogue = nullptr;
    Zarel::PuzzleGenerator* generator = nullptr;
};

TEST_F(ShippedBoxCatalogue, LoadsWithoutErrorsAndListsEveryTemplateOnce) {
    ASSERT_NE(catalogue, nullptr);
    ASSERT_NE(generator, nullptr);
    EXPECT_TRUE(log.Errors().empty()) << ::testing::PrintToString(log.Errors());
    std::set<std::string> listed;
    for (const auto& box : catalogue->AllBoxes()) listed.insert(box->Id());
    std::set<std::string> files;
    for (const BoxCase& box : ShippedBoxes()) files.insert(box.name);
    EXPECT_EQ(listed, files) << "every template is a reusable or a single box";
    EXPECT_GE(catalogue->ReuseBoxes().size(), 16u);
}

TEST_F(ShippedBoxCatalogue, EveryArchetypeKeepsARandomBoxAndEveryHousePartHasAnArchetype) {
    ASSERT_NE(catalogue, nullptr);
    EXPECT_GE(catalogue->ArchetypeToBoxes().Size(), 5u);
    for (const auto& [archetype, boxes] : catalogue->ArchetypeToBoxes())
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [this](const auto& box) { return !Excluded(box.Get()); }))
            << archetype.Id() << " has no box left for random choice";
    Zarel::ItemDB* items = assets.Get<Zarel::ItemDB>("data/catalogue/ItemDB");
    ASSERT_NE(items, nullptr);
    items->Init();
    for (const std::string& partId : items->GetAllHousePartIds())
        EXPECT_TRUE(catalogue->IsInArcheType(partId)) << partId << " fits no box shape";
}

TEST_F(ShippedBoxCatalogue, SingleBoxesAndTheStartContentAreAuthored) {
    ASSERT_NE(catalogue, nullptr);
    ASSERT_NE(generator, nullptr);
    const Zarel::SingleBoxDB& single = catalogue->SingleBoxes();
    EXPECT_TRUE(single.IsAuthored());
    EXPECT_FALSE(single.boxes.empty());
    EXPECT_TRUE(std::is_sorted(single.levels.begin(), single.levels.end()));
    EXPECT_GE(generator->StartBoxes().size(), 3u) << "the first level's three boxes are start boxes";
    for (const auto& box : generator->StartBoxes()) EXPECT_NE(box.Get(), nullptr);
    EXPECT_FALSE(generator->StartPartsCommon().empty());
    EXPECT_FALSE(generator->StartPartsRare().empty());
    for (const auto& part : generator->StartPartsCommon()) EXPECT_NE(part.Get(), nullptr);
    for (const auto& part : generator->StartPartsRare()) EXPECT_NE(part.Get(), nullptr);
}

} // namespace
