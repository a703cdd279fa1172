/*
 * Exercises an item group's decoration samples, pack price and box materials on groups assembled
 * in memory. The fixture registers plain source materials, and each test builds a group from only
 * the fields it needs. Results are compared by pointer where identity matters, which relies on the
 * asset store handing back the same object for the same path.
 */
#include "data/ItemGroupDefinition.h"

#include "data/EconomyManager.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace {

using Engine::Json;
using Engine::Material;
using Tier = Zarel::ItemGroupDefinition::PriceTier;

class ItemGroupDefinitionTest : public Test::EngineTest {
protected:
    // All the sources share one colour and one base map, so any difference seen on a group
    // material comes from the group. They differ only in name, which is what the look tests depend
    // on.
    ItemGroupDefinitionTest() {
        for (const char* name :
             {"m0", "m1", "m2", "tape", "cardboard", "cardboard_extras", "groupTape"})
            assets.AddRaw(
                std::string("data/test/materials/") + name,
                {{"type", "Material"}, {"color", {0.5, 0.5, 0.5, 1}}, {"baseMap", "plain"}});
    }

    // Registers the fields as a new asset and loads it. The counter gives each call its own path,
    // group1 then group2, so two groups in one test are separate objects and not one cached asset.
    Zarel::ItemGroupDefinition* Group(Json fields) {
        fields["type"] = "ItemGroupDefinition";
        assets.AddRaw("data/test/group" + std::to_string(++made), std::move(fields));
        return assets.Get<Zarel::ItemGroupDefinition>("data/test/group" + std::to_string(made));
    }
    Material* MaterialNamed(const std::string& name) {
        return assets.Get<Material>("data/test/materials/" + name);
    }

    // Base and extra fields hold different maps and colours, so a mix-up between the two looks
    // shows in the assertions. Each call yields a new group.
    Zarel::ItemGroupDefinition* LookGroup() {
        return Group({{"title", "Kitchen"},
                      {"boxBaseBase", "kitchenBase"},
                      {"boxBaseNormal", "kitchenBump"},
                      {"boxBaseColor", {1, 0, 0, 1}},
                      {"boxExtraBase", "kitchenExtra"},
                      {"boxExtraNormal", "kitchenExtraBump"},
                      {"boxExtraColor", {0, 0, 1, 1}},
                      {"tape", "@data/test/materials/groupTape"}});
    }

    int made = 0;
};

struct SampleCase {
    const char* name;
    int index;
    const char* expected;
};

class DecorationSampleTest : public ItemGroupDefinitionTest,
                             public ::testing::WithParamInterface<SampleCase> {};

// Index 1 gives m1 and 2 gives m2; 0, 7 and -1 all give m0, so an index out of range is answered
// with a material rather than null.
TEST_P(DecorationSampleTest, IndicesOtherThanOneAndTwoFallBackToTheFirstSample) {
    Zarel::ItemGroupDefinition* group = Group({{"decorationSamples",
                                                {{"m0", "@data/test/materials/m0"},
                                                 {"m1", "@data/test/materials/m1"},
                                                 {"m2", "@data/test/materials/m2"}}}});
    EXPECT_EQ(group->GetDecorationSample(GetParam().index), MaterialNamed(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, DecorationSampleTest,
                         ::testing::Values(SampleCase{"Zero", 0, "m0"}, SampleCase{"One", 1, "m1"},
                                           SampleCase{"Two", 2, "m2"}, SampleCase{"Seven", 7, "m0"},
                                           SampleCase{"Negative", -1, "m0"}),
                         Testing::CaseName());

// An override of 0 stands for none, leaving the tier to decide the price.
struct PriceCase {
    const char* name;
    int overridePrice;
    const char* tier;
    int expected;
};

class PackPriceTest : public ItemGroupDefinitionTest,
                      public ::testing::WithParamInterface<PriceCase> {};

// With 450 the price is 450 on either tier, while 0 and -5 both leave an Expensive group at 600.
TEST_P(PackPriceTest, TheOverrideWinsOverTheTierPriceWhenPositive) {
    const PriceCase& row = GetParam();
    Zarel::ItemGroupDefinition* group =
        Group({{"overridePackPrice", row.overridePrice}, {"priceTier", row.tier}});
    EXPECT_EQ(group->GetPackPrice(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PackPriceTest,
                         ::testing::Values(PriceCase{"Expensive", 0, "Expensive", 600},
                                           PriceCase{"Normal", 0, "Normal", 300},
                                           PriceCase{"OverrideOnNormal", 450, "Normal", 450},
                                           PriceCase{"OverrideOnExpensive", 450, "Expensive", 450},
                                           PriceCase{"NegativeOverrideIsIgnored", -5, "Expensive",
                                                     600}),
                         Testing::CaseName());

TEST_F(ItemGroupDefinitionTest, TheEconomyPricesRoomPacksByTier) {
    EXPECT_EQ(Zarel::EconomyManager::RoomPackPrice(Tier::Normal), 300);
    EXPECT_EQ(Zarel::EconomyManager::RoomPackPrice(Tier::Expensive), 600);
}

// The cardboard source takes the base fields and cardboard_extras the extra ones. The last check
// reads the source again after both variants exist: writing to it directly would change the look
// for everything else that uses the material.
TEST_F(ItemGroupDefinitionTest, GroupMaterialsWearTheBaseOrExtraLookAndLeaveTheSourceAlone) {
    Zarel::ItemGroupDefinition* group = LookGroup();
    Material* base = group->GetGroupMaterial(*MaterialNamed("cardboard"));
    Material* extras = group->GetGroupMaterial(*MaterialNamed("cardboard_extras"));
    ASSERT_NE(base, nullptr);
    ASSERT_NE(extras, nullptr);
    EXPECT_EQ(base->BaseMap(), "kitchenBase");
    EXPECT_EQ(base->NormalMap(), "kitchenBump");
    EXPECT_EQ(base->Color(), Engine::Vector4(1, 0, 0, 1));
    EXPECT_EQ(extras->BaseMap(), "kitchenExtra");
    EXPECT_EQ(extras->NormalMap(), "kitchenExtraBump");
    EXPECT_EQ(extras->Color(), Engine::Vector4(0, 0, 1, 1));
    EXPECT_EQ(MaterialNamed("cardboard")->BaseMap(), "plain")
        << "the authored material is shared; only a copy changes";
}

// Repeated requests must return the same pointer, so parts of one group share a material. Passing
// a variant back in returns that variant instead of a copy of a copy, which makes it harmless to
// apply the group look twice. A second group with equal fields still gets its own material.
TEST_F(ItemGroupDefinitionTest, GroupMaterialsAreMadeOncePerSourceName) {
    Zarel::ItemGroupDefinition* group = LookGroup();
    Material* first = group->GetGroupMaterial(*MaterialNamed("cardboard"));
    EXPECT_EQ(group->GetGroupMaterial(*MaterialNamed("cardboard")), first);
    EXPECT_EQ(group->GetGroupMaterial(*first), first) << "a variant carries its source's name";
    EXPECT_NE(LookGroup()->GetGroupMaterial(*MaterialNamed("cardboard")), first)
        << "each group has its own";
}

// Tape is replaced, not recoloured: the result is the very asset the group refers to, and both
// ways of asking for it agree.
TEST_F(ItemGroupDefinitionTest, TheTapeMaterialBecomesTheGroupsTape) {
    Zarel::ItemGroupDefinition* group = LookGroup();
    EXPECT_EQ(group->GetGroupMaterial(*MaterialNamed("tape")), MaterialNamed("groupTape"));
    EXPECT_EQ(group->GetTapeMaterial(), MaterialNamed("groupTape"));
}

} // namespace
