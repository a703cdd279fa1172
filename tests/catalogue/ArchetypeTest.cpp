/*
 * Checks how an Archetype settles on its current item part. The tests build a box from raw JSON
 * and take the Archetype found under it; after a check of the initial state they call SetItemPart
 * with a part id and a catalogue and read GetItemPart. The ids cover the choices in turn: a part
 * already under the archetype, a catalogue part that has to be copied in, an unknown id that falls
 * back to a random child, and nothing to choose from.
 */
#include "catalogue/Archetype.h"

#include "items/ItemPart.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/random/Random.h"
#include "support/ItemCatalogueFixture.h"

#include <set>

namespace {

using Testing::Json;

Json MeshNode(const std::string& name) {
    return {{"name", name},
            {"components", Json::array({{{"type", "MeshRenderer"}, {"mesh", "rounded_box"}}})}};
}

// The box is moved to (3, 0, 1) and its content raised by 0.4, so a part left at the world origin
// would not pass for one placed at the archetype. Marker has its mesh directly on it, while a part
// carries its mesh on a child.
Json ArchetypeBox(const std::vector<std::string>& parts) {
    Json children = Json::array({MeshNode("Marker")});
    for (const std::string& part : parts) {
        Json node = Testing::PartNode(part);
        node["children"] = Json::array({MeshNode("Mesh")});
        children.push_back(node);
    }
    Json archetype = {
        {"name", "Content"},
        {"transform", {{"p", {0, 0.4, 0}}}},
        {"components", Json::array({{{"type", "Archetype"}, {"stringId", "Chairs"}}})},
        {"children", children}};
    return {{"name", "Box"},
            {"transform", {{"p", {3, 0, 1}}, {"r", {0, 90, 0}}}},
            {"children", Json::array({archetype})}};
}

class ArchetypeTest : public Testing::ItemCatalogueTest {
protected:
    Zarel::Archetype* MakeBox(const std::vector<std::string>& parts = {"ChairSeat", "ChairBack",
                                                                       "TableTop"}) {
        // Raising the counter first gives each call a fresh asset path: the first box is
        // ArchetypeBox1 in both AddRaw and Template, the second ArchetypeBox2.
        assets.AddRaw("prefabs/test/ArchetypeBox" + std::to_string(++made), ArchetypeBox(parts));
        Engine::GameObject* box = Engine::Instantiate(
            *assets.Template("prefabs/test/ArchetypeBox" + std::to_string(made)));
        return box->GetComponentInChildren<Zarel::Archetype>();
    }
    int made = 0;
};

TEST_F(ArchetypeTest, AtCreationThePartsAreHiddenAndOnlyTheMarkerMeshIsSwitchedOff) {
    Zarel::Archetype* archetype = MakeBox();
    EXPECT_EQ(archetype->Id(), Zarel::ArchetypeId("Chairs"));
    const std::vector<Zarel::ItemPart*> parts = archetype->GetAllParts();
    ASSERT_EQ(parts.size(), 3u) << "inactive parts are still the archetype's";
    for (const Zarel::ItemPart* part : parts) {
        EXPECT_FALSE(part->gameObject()->ActiveSelf()) << part->Id();
        // The renderer of a hidden part stays enabled, so hiding rests on the part's object alone.
        // The true argument lets the search reach a renderer under an inactive object.
        EXPECT_TRUE(part->GetComponentInChildren<Engine::MeshRenderer>(true)->Enabled())
            << part->Id();
    }
    EXPECT_FALSE(archetype->transform()
                     ->Find("Marker")
                     ->gameObject()
                     ->GetComponent<Engine::MeshRenderer>()
                     ->Enabled());
}

TEST_F(ArchetypeTest, AChildWithThePartIdBecomesTheActivePartWithoutShowingIt) {
    Zarel::Archetype* archetype = MakeBox();
    archetype->SetItemPart("ChairBack", &StandardCatalogue());
    ASSERT_NE(archetype->GetItemPart(), nullptr);
    EXPECT_EQ(archetype->GetItemPart()->Id(), "ChairBack");
    EXPECT_FALSE(archetype->GetItemPart()->gameObject()->ActiveSelf());
}

TEST_F(ArchetypeTest, ACataloguePartOutsideTheArchetypeIsCopiedUnderIt) {
    Zarel::Archetype* archetype = MakeBox();
    archetype->SetItemPart("LampShade", &StandardCatalogue());
    Zarel::ItemPart* part = archetype->GetItemPart();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Id(), "LampShade");
    EXPECT_EQ(part->transform()->Parent(), archetype->transform());
    EXPECT_NEAR(glm::distance(part->transform()->Position(), archetype->transform()->Position()),
                0.0f, 1e-5f);
    EXPECT_NE(part, StandardCatalogue().GetItemPart("LampShade")) << "a copy, not the template";
    EXPECT_EQ(archetype->GetAllParts().size(), 4u);
}

TEST_F(ArchetypeTest, AnUnknownPartIdFallsBackToARandomChild) {
    Zarel::Archetype* archetype = MakeBox();
    Zarel::ItemDB& catalogue = StandardCatalogue();
    std::set<std::string> chosen;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        // Fixed seeds make the draws repeatable, and twenty of them have to bring up each of the
        // three children at least once.
        Engine::Random::InitState(seed);
        archetype->SetItemPart("NoSuchPart", &catalogue);
        ASSERT_NE(archetype->GetItemPart(), nullptr);
        chosen.insert(archetype->GetItemPart()->Id());
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"ChairSeat", "ChairBack", "TableTop"}));
    EXPECT_EQ(archetype->GetAllParts().size(), 3u) << "nothing is copied";
}

TEST_F(ArchetypeTest, WithoutCatalogueOrChildrenThereIsNoPartAndNoFault) {
    Zarel::Archetype* archetype = MakeBox({});
    // With an empty list the archetype's one child is Marker, which is not a part, so neither the
    // random fallback nor the null catalogue can supply one.
    archetype->SetItemPart("LampShade", nullptr);
    EXPECT_EQ(archetype->GetItemPart(), nullptr);
}

} // namespace
