/*
 * Checks when the peanuts in a box start to fall and which of them are removed before play. The
 * box tests open a prefab, fold a part by a tap or only announce its fold through the event asset,
 * then compare the peanut box's activation with the state of its peanuts. Whether a fold releases
 * them goes with the set of adjacent sides the peanut box has found. The last test needs no box:
 * it builds a row of peanuts and blockers and runs one step.
 */
#include "box/Peanut.h"

#include "box/BoxPartEvent.h"
#include "box/BoxSide.h"
#include "box/PeanutBox.h"
#include "framework/Layers.h"
#include "support/CaseName.h"
#include "support/PlayedBox.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

using ::testing::UnorderedElementsAre;

class PeanutTest : public Test::PlayedBox {
protected:
    Zarel::PeanutBox* Peanuts() const { return box->GetComponentInChildren<Zarel::PeanutBox>(); }

    // Collecting into a set makes the comparison independent of the order in which the sides were
    // found; a side listed twice would not show.
    std::set<std::string> AdjacentNames() const {
        std::set<std::string> names;
        for (const auto& side : Peanuts()->AdjacentSides())
            names.insert(side->gameObject()->Name());
        return names;
    }

    // all_of is true for an empty range, so without the emptiness check a box with no peanuts
    // would count as falling.
    bool AllFalling() const {
        const auto peanuts = box->GetComponentsInChildren<Zarel::Peanut>();
        return !peanuts.empty() && std::all_of(peanuts.begin(), peanuts.end(),
                                               [](const auto* p) { return p->IsFalling(); });
    }

    // Sets the event's value without a tap on the part, so a test sees the peanut box's answer to
    // that one announcement, apart from the order of folds.
    void AnnounceFold(const std::string& partName) {
        assets.Get<Zarel::BoxPartEvent>("data/values/onFoldStarted")
            ->SetValue(Engine::Ref<Zarel::BoxPart>(Part<Zarel::BoxPart>(partName)));
    }
};

// The outer flaps lie on the inner ones; the peanuts touch only the inner flaps and
// the walls.
TEST_F(PeanutTest, ThePeanutsFindTheInnermostFlapsAroundThem) {
    ASSERT_NE(Open("ShippingLayered"), nullptr);
    ASSERT_NE(Peanuts(), nullptr);
    EXPECT_THAT(AdjacentNames(), UnorderedElementsAre("LeftFlap", "RightFlap", "FrontWall",
                                                      "BackWall", "LeftWall", "RightWall"));
    EXPECT_FALSE(Peanuts()->IsActivated());
    EXPECT_EQ(box->GetComponentsInChildren<Zarel::Peanut>().size(), 6u)
        << "none sits in the cardboard";
}

TEST_F(PeanutTest, TappingAnOuterFlapKeepsThePeanutsInUntilTheWallBelowItFolds) {
    ASSERT_NE(Open("ShippingLayered"), nullptr);
    Tap("FrontFlap");
    Step(3);
    ASSERT_TRUE(Part("FrontFlap")->IsFolded());
    EXPECT_FALSE(Peanuts()->IsActivated()) << "the outer flap is no innermost one";
    EXPECT_FALSE(AllFalling());
    // Settling gives FrontWall time to fold after its flap. FrontWall is one of the adjacent
    // sides, so this second fold lets the peanuts go although only the outer flap was tapped.
    Zarel::BoxSolver(*box, fingers).WaitUntilSettled();
    ASSERT_TRUE(Part("FrontWall")->IsFolded());
    EXPECT_TRUE(Peanuts()->IsActivated()) << "the wall folded after its flap is";
    EXPECT_TRUE(AllFalling());
}

struct FoldCase {
    std::string name;
    std::string part;
    bool releases;
};

class FoldAnnounced : public PeanutTest, public ::testing::WithParamInterface<FoldCase> {};

TEST_P(FoldAnnounced, OnlyAnInnermostFlapReleasesThePeanuts) {
    ASSERT_NE(Open("ShippingLayered"), nullptr);
    AnnounceFold(GetParam().part);
    EXPECT_EQ(Peanuts()->IsActivated(), GetParam().releases);
    EXPECT_EQ(AllFalling(), GetParam().releases);
}

// LeftFlap and RightWall belong to the adjacent set, and their folds release the peanuts. Bottom
// is not in that set, so announcing it changes nothing, just as with the two outer flaps.
INSTANTIATE_TEST_SUITE_P(Parts, FoldAnnounced,
                         ::testing::Values(FoldCase{"OuterFront", "FrontFlap", false},
                                           FoldCase{"OuterBack", "BackFlap", false},
                                           FoldCase{"InnerLeft", "LeftFlap", true},
                                           FoldCase{"Wall", "RightWall", true},
                                           FoldCase{"Bottom", "Bottom", false}),
                         Testing::CaseName());

TEST_F(PeanutTest, APeanutBoxWithoutPeanutsFindsNoFlapsAndNeverOpens) {
    // The tree is a copy, so erasing the children here leaves the shipped prefab as it was; the
    // changed copy gets a path of its own for Open.
    Engine::Json tree = *assets.Raw("prefabs/boxes/ShippingLayered");
    for (Engine::Json& child : tree["children"])
        if (child["name"] == "Peanuts") child.erase("children");
    assets.AddRaw("prefabs/boxes/EmptyPeanuts", tree);
    ASSERT_NE(Open("EmptyPeanuts"), nullptr);
    EXPECT_TRUE(Peanuts()->AdjacentSides().empty());
    // The same announcement releases the peanuts in the full box, so here it is the empty adjacent
    // set that keeps the box closed.
    AnnounceFold("LeftFlap");
    EXPECT_FALSE(Peanuts()->IsActivated());
}

// ---- A single peanut ----------------------------------------------------------------

class LonePeanutTest : public Test::EngineTest {
protected:
    static Engine::Json PeanutNode(const char* name, float x) {
        return Engine::Json::parse(R"({"name": ")" + std::string(name) + R"(", "layer": 15,
            "transform": {"p": [)" +
                                   std::to_string(x) + R"(, 0, 0]},
            "components": [{"type": "CapsuleCollider", "radius": 0.03, "height": 0.11, "direction": 2},
                           {"type": "Rigidbody"}, {"type": "Peanut"}]})");
    }
    // The box is 0.1 deep and centred at z 0.1. The capsule's radius of 0.03 stops short of its
    // near face at 0.05, so only a check along the capsule's length finds it.
    static Engine::Json Blocker(const char* name, int layer, float x) {
        return Engine::Json::parse(
            R"({"name": ")" + std::string(name) + R"(", "layer": )" + std::to_string(layer) +
            R"(, "transform": {"p": [)" + std::to_string(x) +
            R"(, 0, 0.1]}, "components": [{"type": "BoxCollider", "size": [0.1, 0.1, 0.1]}]})");
    }
};

// The peanut's capsule lies along its z: an end 0.055 from its centre reaches 0.085 and
// touches what lies at z 0.05 to 0.15, but not what the capsule's side would miss.
TEST_F(LonePeanutTest, APeanutInTheContentOrTheCardboardIsRemovedAtTheStart) {
    // The pairs stand one unit apart in x while a blocker is only 0.1 wide, so each blocker can
    // touch just the peanut that shares its x.
    Engine::Json scene = {
        {"name", "Root"},
        {"children",
         Engine::Json::array(
             {PeanutNode("InContent", 0), Blocker("Content", Zarel::Base::Layers::Item, 0),
              PeanutNode("InCardboard", 1), Blocker("Flap", Zarel::Base::Layers::BoxSide, 1),
              PeanutNode("Free", 2), Blocker("OtherLayer", Zarel::Base::Layers::Default, 2),
              PeanutNode("Clear", 3)})}};
    Engine::GameObject* root =
        Engine::ObjectTree::Build(scene, runtime.ActiveScene(), nullptr, &assets, "test");
    runtime.Activate(root);
    Step();
    // A removed peanut is switched off, not destroyed: it can still be found under the root, with
    // ActiveSelf false.
    const auto active = [root](const char* name) {
        return root->transform()->Find(name)->gameObject()->ActiveSelf();
    };
    EXPECT_FALSE(active("InContent"));
    EXPECT_FALSE(active("InCardboard"));
    EXPECT_TRUE(active("Free")) << "only the content's and the cardboard's layers count";
    EXPECT_TRUE(active("Clear"));
    EXPECT_FALSE(
        root->transform()->Find("Clear")->gameObject()->GetComponent<Zarel::Peanut>()->IsFalling())
        << "peanuts rest until their box lets them go";
}

} // namespace
