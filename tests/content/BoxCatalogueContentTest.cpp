/*
 * Checks the shipped box catalogue and puzzle generator data against their authoring rules. The
 * fixture loads both assets and initialises the catalogue; the tests then compare its lists and
 * summaries with the template files on disk and with the templates themselves, and the item
 * catalogue's house parts with the box shapes. Since loading can fail, the tests assert that the
 * pointers they use are set before reading them.
 */
#include "box/Box.h"
#include "box/BoxDB.h"
#include "box/PuzzleGenerator.h"
#include "catalogue/Archetype.h"
#include "catalogue/ItemDB.h"
#include "items/ItemPart.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// File stems serve as box ids. Directory iteration has no specified order, so the result is fit
// for comparison as a set, not as a list.
std::vector<std::string> ShippedBoxes() {
    std::vector<std::string> boxes;
    for (const auto& file : std::filesystem::directory_iterator(
             Engine::AssetDatabase::DefaultRoot() / "prefabs/boxes"))
        if (file.path().extension() == ".json") boxes.push_back(file.path().stem().string());
    return boxes;
}

// ---- The catalogue's authoring rules ------------------------------------------------

class ShippedBoxCatalogue : public Test::EngineTest {
protected:
    ShippedBoxCatalogue() {
        catalogue = assets.Get<Zarel::BoxDB>("data/catalogue/BoxDB");
        generator = assets.Get<Zarel::PuzzleGenerator>("data/catalogue/PuzzleGenerator");
        // A failed load leaves the pointer null and Init is skipped, so the failure surfaces as an
        // assertion in the test rather than a crash in the constructor.
        if (catalogue) catalogue->Init();
    }

    // Compares resolved template pointers, so box has to be the catalogue's own template; an
    // instantiated copy would not match.
    bool Excluded(const Zarel::Box* box) const {
        const auto& excluded = catalogue->ExcludeFromRandom();
        return std::any_of(excluded.begin(), excluded.end(),
                           [box](const auto& e) { return e.Get() == box; });
    }

    Zarel::BoxDB* catalogue = nullptr;
    Zarel::PuzzleGenerator* generator = nullptr;
};

TEST_F(ShippedBoxCatalogue, LoadsWithoutErrorsAndListsEveryTemplateOnce) {
    ASSERT_NE(catalogue, nullptr);
    ASSERT_NE(generator, nullptr);
    EXPECT_TRUE(log.Errors().empty()) << ::testing::PrintToString(log.Errors());
    std::set<std::string> listed;
    for (const auto& box : catalogue->AllBoxes())
        listed.insert(box->Id());
    std::set<std::string> files;
    for (const std::string& box : ShippedBoxes())
        files.insert(box);
    // Equality works in both directions: a file that no list names and a listed box without a file
    // both fail, and so does an id that differs from its file name.
    EXPECT_EQ(listed, files) << "every template is a reusable or a single box";
    EXPECT_GE(catalogue->ReuseBoxes().size(), 16u);
}

// The catalogue answers from the summaries the box generator writes beside the lists;
// each must say what its built template holds.
TEST_F(ShippedBoxCatalogue, EveryBoxHasASummaryThatMatchesItsTemplate) {
    ASSERT_NE(catalogue, nullptr);
    EXPECT_TRUE(catalogue->IsSummarised());
    for (const auto& box : catalogue->AllBoxes()) {
        ASSERT_NE(box.Get(), nullptr) << box.Reference();
        const auto summary = catalogue->Summaries().find(box.Reference());
        ASSERT_NE(summary, catalogue->Summaries().end()) << box.Reference();
        EXPECT_EQ(summary->second.id, box->Id().Id());
        const Zarel::Archetype* archetype = box->GetComponentInChildren<Zarel::Archetype>(true);
        ASSERT_NE(archetype, nullptr) << box.Reference();
        EXPECT_EQ(summary->second.archetype, archetype->Id().Id()) << box.Reference();
        // Compared as a list, so the summary must give the parts in GetAllParts order, repeats
        // included.
        std::vector<std::string> parts;
        for (const Zarel::ItemPart* part : archetype->GetAllParts())
            parts.push_back(part->Id());
        EXPECT_EQ(summary->second.parts, parts) << box.Reference();
    }
}

TEST_F(ShippedBoxCatalogue, EveryArchetypeKeepsARandomBoxAndEveryHousePartHasAnArchetype) {
    ASSERT_NE(catalogue, nullptr);
    EXPECT_GE(catalogue->ArchetypeToBoxes().Size(), 5u);
    // Some of an archetype's boxes may be on the exclusion list, but if they all were, random
    // choice would have nothing left for that shape.
    for (const auto& [archetype, boxes] : catalogue->ArchetypeToBoxes())
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                                [this](const auto& box) { return !Excluded(box.Get()); }))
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
    // Equal neighbours pass, so a level may repeat, but a later entry may not be lower than an
    // earlier one.
    EXPECT_TRUE(std::is_sorted(single.levels.begin(), single.levels.end()));
    EXPECT_GE(generator->StartBoxes().size(), 3u)
        << "the first level's three boxes are start boxes";
    for (const auto& box : generator->StartBoxes())
        EXPECT_NE(box.Get(), nullptr);
    EXPECT_FALSE(generator->StartPartsCommon().empty());
    EXPECT_FALSE(generator->StartPartsRare().empty());
    for (const auto& part : generator->StartPartsCommon())
        EXPECT_NE(part.Get(), nullptr);
    for (const auto& part : generator->StartPartsRare())
        EXPECT_NE(part.Get(), nullptr);
}

} // namespace
