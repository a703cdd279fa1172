/*
 * Makes rarity tags through spawn points and rooms and compares their text and colours with the
 * rarity they were given. Each test registers a small template under a test path, instantiates it
 * and shows the tag or asks the room for it. The tag object is made by the first showing and kept
 * by its spawn point, which is why its look is tied to the first rarity.
 */
#include "presentation/RarityTag.h"

#include "data/ItemRarity.h"
#include "house/Room.h"
#include "items/Item.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/WorldText.h"
#include "presentation/RarityTagSpawn.h"
#include "support/CaseName.h"
#include "support/ItemCatalogueFixture.h"

namespace {

using Engine::Vector4;

// The shipped tag templates and rarities; spawn points made from a small template.
class RarityTagTest : public Testing::ItemCatalogueTest {
protected:
    Zarel::ItemRarity* Shipped(const std::string& name) {
        return assets.Get<Zarel::ItemRarity>("data/rarities/" + name);
    }
    // Builds a spawn point whose component names `fab` as its tag template. With null the key is
    // left out altogether, which gives a spawn point without a template. The template is inactive,
    // so nothing is visible until Show is called.
    Zarel::RarityTagSpawn* Spawn(const char* fab) {
        Testing::Json component = {{"type", "RarityTagSpawn"}};
        if (fab) component["fab"] = fab;
        assets.AddRaw("prefabs/test/Spawn", {{"name", "Spawn"},
                                             {"active", false},
                                             {"components", Testing::Json::array({component})}});
        Engine::GameObject* copy = Engine::Instantiate(*assets.Template("prefabs/test/Spawn"));
        return copy->GetComponent<Zarel::RarityTagSpawn>();
    }
    // Gives null both when no tag has been made and when the made object has no RarityTag, so
    // callers assert on the result before using it.
    static Zarel::RarityTag* TagOf(const Zarel::RarityTagSpawn& spawn) {
        return spawn.Tag() ? spawn.Tag()->GetComponent<Zarel::RarityTag>() : nullptr;
    }
    // Uses non-fatal checks, so one run reports every part of the look that is wrong. The plate
    // behind the title and the tag's body share the background colour, while the title's text has
    // a colour of its own.
    static void ExpectLook(const Zarel::RarityTag& tag, const Zarel::ItemRarity& rarity) {
        EXPECT_EQ(tag.TagTitle()->Text(), rarity.Title());
        EXPECT_EQ(tag.TagTitle()->PlateColor(), rarity.TagBg());
        EXPECT_EQ(tag.TagTitle()->Color(), rarity.BuildSlotProgressText());
        EXPECT_EQ(tag.TagBody()->DrawColor(), rarity.TagBg());
    }
};

// The parameter is a rarity's asset name below data/rarities/, so covering a further rarity takes
// only another entry in the list of values.
class RarityLook : public RarityTagTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RarityLook, ASpawnedTagWearsTheColoursAndTitleOfItsRarity) {
    Zarel::RarityTagSpawn* spawn = Spawn("@prefabs/tags/RarityTag");
    Zarel::ItemRarity* rarity = Shipped(GetParam());
    ASSERT_NE(rarity, nullptr);
    // Shown without animation, so the tag can be inspected straight after the call with no frame
    // stepped.
    spawn->Show(rarity, false);
    Zarel::RarityTag* tag = TagOf(*spawn);
    ASSERT_NE(tag, nullptr);
    ExpectLook(*tag, *rarity);
    EXPECT_TRUE(tag->TagTitle()->gameObject()->ActiveInHierarchy());
    EXPECT_TRUE(log.Errors().empty()) << ::testing::PrintToString(log.Errors());
}

INSTANTIATE_TEST_SUITE_P(Shipped, RarityLook,
                         ::testing::Values("Common", "Rare", "Epic", "Special"));

TEST_F(RarityTagTest, ATagShownTwiceWithDifferentRaritiesKeepsTheFirstLook) {
    Zarel::RarityTagSpawn* spawn = Spawn("@prefabs/tags/RarityTag");
    spawn->Show(Shipped("Rare"), false);
    Engine::GameObject* first = spawn->Tag();
    // Hiding first is essential: a second Show on a tag that is still on would be ignored, and the
    // test would prove nothing about reuse.
    spawn->Hide(false);
    spawn->Show(Shipped("Epic"), false);
    EXPECT_EQ(spawn->Tag(), first) << "made once";
    EXPECT_EQ(spawn->gameObject()->GetComponentsInChildren<Zarel::RarityTag>().size(), 1u);
    // The second Show passed Epic, yet the existing tag is reused without being given the new
    // rarity.
    ExpectLook(*TagOf(*spawn), *Shipped("Rare"));
}

TEST_F(RarityTagTest, ASpawnPointWithoutATemplateSaysSoAndStillCountsAsOn) {
    Zarel::RarityTagSpawn* spawn = Spawn(nullptr);
    spawn->Show(Shipped("Rare"), false);
    // The message carries the object's name, "Spawn" from the template, so the spawn point at
    // fault can be found in the log.
    EXPECT_TRUE(log.Contains("RarityTagSpawn Spawn: no tag template; no rarity tag is shown"));
    EXPECT_TRUE(spawn->IsOn());
    EXPECT_EQ(spawn->Tag(), nullptr);
}

TEST_F(RarityTagTest, EveryRoomTagWearsTheRarityOfTheItemWhosePlaceItMarks) {
    Testing::Json room = Testing::RoomNode("Living", "Living",
                                           {Testing::ItemNode("Sofa", "common", {"SofaSeat"}),
                                            Testing::ItemNode("Lamp", "rare", {"LampBase"})});
    // The room's own component comes first in its node; the tag template is set there, before the
    // JSON is registered and instantiated.
    room["components"][0]["rarityTag"] = "@prefabs/house/RarityTagRoom";
    assets.AddRaw("prefabs/test/Room", room);
    Engine::GameObject* copy = Engine::Instantiate(*assets.Template("prefabs/test/Room"));
    Zarel::Room& living = *copy->GetComponent<Zarel::Room>();
    // The two items have different rarities, so a room that gave all its tags one look, or mixed
    // them up, would fail for at least one of them.
    for (const Engine::Ref<Zarel::Item>& item : living.Items()) {
        Engine::GameObject* tag = living.TagOf(*item);
        ASSERT_NE(tag, nullptr) << item->Id().Id();
        auto* look = tag->GetComponent<Zarel::RarityTagRoom>();
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->TagTitle()->Text(), item->Rarity()->Title()) << item->Id().Id();
        EXPECT_FALSE(tag->ActiveSelf()) << "hidden until the room shows it";
    }
}

} // namespace
