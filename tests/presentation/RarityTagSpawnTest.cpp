/*
 * Checks how a spawn point shows and hides its rarity tag, with and without animation, by
 * following three things that can differ: whether the tag counts as on, whether its object is
 * active, and its local scale. The parent's scale of two makes local and world size differ.
 */
#include "presentation/RarityTagSpawn.h"

#include "platform/graphics/MeshRenderer.h"
#include "support/ItemCatalogueFixture.h"

namespace {

// A spawn point under a part scaled by two, its marker mesh on the spawn point itself.
class RarityTagSpawnTest : public Testing::ItemCatalogueTest {
protected:
    RarityTagSpawnTest() {
        Engine::GameObject* part = Make("Part");
        part->transform()->SetLocalScale({2, 2, 2});
        Engine::GameObject* point = Make("TagSpawn", part->transform());
        point->AddComponent<Engine::MeshRenderer>();
        spawn = point->AddComponent<Zarel::RarityTagSpawn>();
    }
    Engine::Vector3 Scale() const { return spawn->transform()->LocalScale(); }

    Zarel::RarityTagSpawn* spawn = nullptr;
};

TEST_F(RarityTagSpawnTest, TheMarkerMeshIsHiddenAtCreation) {
    EXPECT_FALSE(spawn->GetComponent<Engine::MeshRenderer>()->Enabled());
    EXPECT_FALSE(spawn->IsOn());
}

TEST_F(RarityTagSpawnTest, AShownTagGrowsToKeepItsWorldSizeAndShrinksAwayWhenHidden) {
    // Starts hidden, so the checks show that Show itself activates the object.
    spawn->gameObject()->SetActive(false);
    spawn->Show(Rarity("rare"), true, 1.5f);
    EXPECT_TRUE(spawn->IsOn());
    EXPECT_TRUE(spawn->gameObject()->ActiveSelf());
    StepSeconds(0.5f);
    // The local scale is the wanted world size divided by the parent's scale: 1.5 / 2 = 0.75.
    EXPECT_NEAR(Scale().x, 0.75f, 1e-4f) << "1.5 in the world under a parent scaled by 2";
    spawn->Hide(true);
    // The state changes at the call, while the object stays in use for the shrinking and is
    // switched off only when that is over.
    EXPECT_FALSE(spawn->IsOn());
    StepSeconds(0.3f);
    EXPECT_FALSE(spawn->gameObject()->ActiveSelf());
}

TEST_F(RarityTagSpawnTest, WithoutARarityNothingShowsYetTheTagCountsAsOn) {
    spawn->gameObject()->SetActive(false);
    spawn->Show(nullptr, false);
    EXPECT_FALSE(spawn->gameObject()->ActiveSelf());
    EXPECT_TRUE(spawn->IsOn());
    // Show returns early for a tag that is on, even though the earlier call had no rarity and
    // displayed nothing. To show a rarity after that, the tag must first be hidden.
    spawn->Show(Rarity("epic"), false);
    EXPECT_FALSE(spawn->gameObject()->ActiveSelf()) << "a tag that is on is not shown again";
}

} // namespace
