/*
 * Checks the bounds a part reports for the renderers below it, in world space and in the
 * renderers' own spaces, and the result when there are none.
 */
#include "items/ItemPart.h"

#include "platform/graphics/MeshRenderer.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace {

class ItemPartTest : public Test::EngineTest {
protected:
    // The part's own object carries no renderer: both boxes sit on children, so the bounds have to
    // be gathered from below it.
    Zarel::ItemPart* MakePart() {
        const Engine::Json tree = Engine::Json::parse(R"({
            "name": "SofaSeat", "transform": {"p": [10, 0, 0]},
            "components": [{"type": "ItemPart"}],
            "children": [
              {"name": "Seat", "components": [{"type": "MeshRenderer", "mesh": "box", "meshSize": [2, 0.2, 1]}]},
              {"name": "Cushion", "transform": {"p": [0, 1, 0]},
               "components": [{"type": "MeshRenderer", "mesh": "box", "meshSize": [1, 0.4, 1]}]}]})");
        Engine::GameObject* root =
            Engine::ObjectTree::Build(tree, runtime.ActiveScene(), nullptr, &assets, "test");
        runtime.Activate(root);
        return root->GetComponent<Zarel::ItemPart>();
    }
};

TEST_F(ItemPartTest, WorldBoundsEncloseEveryRendererOfThePart) {
    const Engine::Bounds bounds = MakePart()->GetWorldBounds();
    // With the part at x 10, the seat, 2 wide, spans 9 to 11. In height the seat starts at -0.1
    // and the cushion, centred at 1 and 0.4 high, ends at 1.2.
    EXPECT_NEAR(bounds.Min().x, 9.0f, 1e-5f);
    EXPECT_NEAR(bounds.Max().x, 11.0f, 1e-5f);
    EXPECT_NEAR(bounds.Min().y, -0.1f, 1e-5f);
    EXPECT_NEAR(bounds.Max().y, 1.2f, 1e-5f);
}

TEST_F(ItemPartTest, LocalBoundsAreTheUnionOfEachRenderersOwnBox) {
    const Engine::Bounds bounds = MakePart()->GetLocalBounds();
    EXPECT_NEAR(bounds.Max().x, 1.0f, 1e-5f);
    // The cushion's offset of 1 is left out: half its height of 0.4 gives 0.2, not 1.2.
    EXPECT_NEAR(bounds.Max().y, 0.2f, 1e-5f) << "each box in its renderer's own space";
}

TEST_F(ItemPartTest, APartWithoutRenderersHasEmptyBoundsAtTheOrigin) {
    Engine::GameObject* bare = Make("Bare");
    // Placed away from the origin, so bounds that fell back to the part's own position would fail.
    bare->transform()->SetLocalPosition({5, 5, 5});
    const Engine::Bounds bounds = bare->AddComponent<Zarel::ItemPart>()->GetWorldBounds();
    EXPECT_EQ(bounds.center, Engine::Vector3(0));
    EXPECT_EQ(bounds.extents, Engine::Vector3(0));
    EXPECT_EQ(bare->GetComponent<Zarel::ItemPart>()->Id(), "Bare");
}

} // namespace
