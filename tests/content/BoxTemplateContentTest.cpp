#include "box/BoxGroupSticker.h"
#include "box/BoxRip.h"
#include "box/BoxSideBottom.h"
#include "box/BoxSingleSticker.h"
#include "box/Peanut.h"
#include "box/Styrofoam.h"
#include "catalogue/Archetype.h"
#include "support/BoxScene.h"

#include <set>

namespace {

// Every box template the generator wrote loads cleanly, holds its content in foam, keeps
// all its peanuts clear of the cardboard, and opens within its move budget, played
// through the touch layer as a player would, with either setting of the strict folding
// switch.
class BoxTemplateContentTest : public Test::BoxScene, public ::testing::WithParamInterface<bool> {};

TEST_P(BoxTemplateContentTest, EveryBoxTemplateOpensWithinItsMoveBudget) {
    const std::vector<std::string> templates = assets.List("prefabs/boxes");
    ASSERT_GE(templates.size(), 6u);
    Variables().gameplay.onlyValidFolds = GetParam();
    for (const std::string& path : templates) {
        const std::string name = path.substr(path.rfind('/') + 1);
        SCOPED_TRACE(name);
        ASSERT_NE(Open(name), nullptr);
        EXPECT_TRUE(log.Errors().empty());
        EXPECT_FALSE(box->IsSolved());
        EXPECT_GE(box->Bottoms().size(), 1u);
        EXPECT_LE(box->MinMoves(), box->TotalPartCount());
        ASSERT_NE(box->Styro(), nullptr);
        EXPECT_NE(box->Styro()->GetComponentInChildren<Zarel::Archetype>(true), nullptr);
        for (const Zarel::Peanut* peanut : box->GetComponentsInChildren<Zarel::Peanut>(true))
            EXPECT_TRUE(peanut->gameObject()->ActiveSelf())
                << peanut->gameObject()->Name() << " sits in the cardboard";
        const Zarel::SolverReport report =
            Zarel::BoxSolver(*box, fingers).Solve(box->MinMoves() + 3);
        EXPECT_TRUE(report.solved) << report.taps << " taps";
        EXPECT_LE(report.taps, box->MinMoves() + 3);
        for (const auto* bottom : box->Bottoms())
            EXPECT_FALSE(bottom->HasActiveChildren());
        runtime.Destroy(box->gameObject());
        Step();
    }
}

// The shipped boxes use every kind of glue part the game has: stickers of both kinds,
// tape laid over tape or strips, and rip strips of one, two and three segments.
TEST_F(BoxTemplateContentTest, TheShippedBoxesUseEveryKindOfGluePart) {
    std::set<std::size_t> stripLengths;
    int singleStickers = 0, groupStickers = 0, stackedTapes = 0;
    for (const std::string& path : assets.List("prefabs/boxes")) {
        Engine::GameObject* fab = assets.Template(path);
        ASSERT_NE(fab, nullptr) << path;
        for (const Zarel::BoxRip* strip : fab->GetComponentsInChildren<Zarel::BoxRip>(true)) {
            const Engine::Transform* parent = strip->transform()->Parent();
            if (!parent->gameObject()->GetComponentInParent<Zarel::BoxRip>())
                stripLengths.insert(strip->GetComponentsInChildren<Zarel::BoxRip>(true).size());
        }
        singleStickers +=
            static_cast<int>(fab->GetComponentsInChildren<Zarel::BoxSingleSticker>(true).size());
        groupStickers +=
            static_cast<int>(fab->GetComponentsInChildren<Zarel::BoxGroupSticker>(true).size());
        for (const Engine::BoxCollider* glue :
             fab->GetComponentsInChildren<Engine::BoxCollider>(true))
            if (glue->GetComponent<Zarel::BoxTape>() && glue->Size().z > 0.03f) ++stackedTapes;
    }
    EXPECT_EQ(stripLengths, (std::set<std::size_t>{1, 2, 3}));
    EXPECT_GT(singleStickers, 0);
    EXPECT_GT(groupStickers, 0);
    EXPECT_GT(stackedTapes, 0) << "a tape laid over another glue part reaches further up";
}

INSTANTIATE_TEST_SUITE_P(OnlyValidFolds, BoxTemplateContentTest, ::testing::Bool(),
                         [](const auto& row) {
                             return row.param ? std::string("Strict") : std::string("Shipped");
                         });

} // namespace
