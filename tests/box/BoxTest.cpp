/*
 * Plays the last stage of a box, from opened flaps through the foam to the content coming free,
 * and checks the rules that decide what that content is. OpenWith opens a box, puts a content in
 * it and records the foam count and the freed event as the level would see them. The foam refuses
 * taps until the box is solved; the third accepted tap bursts it, and the part moves to the level
 * and then to its bounce. Further tests cover minimum moves, the build area, the shake after a
 * wrong tap, rarity looks and bounds.
 */
#include "box/Box.h"

#include "box/BoxSideBottom.h"
#include "box/SpecialPartFree.h"
#include "box/SpecialPartFreeCoinGems.h"
#include "box/SpecialPartFreeWrench.h"
#include "box/Styrofoam.h"
#include "catalogue/ItemDB.h"
#include "framework/Values.h"
#include "items/ItemPart.h"
#include "platform/audio/Audio.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/haptics/Haptics.h"
#include "save/SaveGameManager.h"
#include "support/CaseName.h"
#include "support/PlayedBox.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A generated box with its content, listened to as the level listens.
class BoxTest : public Test::PlayedBox {
protected:
    // The content goes in after opening and before the listeners are added, so the records start
    // with the first foam tap. A box that fails to open gives null, which the callers assert on.
    Zarel::Box* OpenWith(const std::string& boxName, const std::string& partId) {
        Zarel::Box* opened = Open(boxName);
        if (!opened) return nullptr;
        opened->SetItemPart(partId);
        opened->onStyroProgress.AddListener([this](int count) { progress.push_back(count); });
        opened->onPartFreed.AddListener([this] { ++freed; });
        return opened;
    }

    Zarel::ItemDB& Catalogue() { return *Zarel::ItemDB::Game(); }
    Zarel::SaveGameManager& Save() { return *Zarel::SaveGameManager::Instance(); }

    // Holds the count sent with each foam event in order, so a missing, repeated or late event
    // shows up as a different list.
    std::vector<int> progress;
    int freed = 0;
};

// ---- Moves --------------------------------------------------------------------------

struct MovesCase {
    std::string name;
    // The value written to the prefab. Zero and negative numbers both mean that no minimum was
    // authored.
    int authored;
    int expected;
};

class BoxMoves : public BoxTest, public ::testing::WithParamInterface<MovesCase> {};

// An authored 5 is used as it stands, while 0 and -2 both fall back to the 9 parts.
TEST_P(BoxMoves, AuthoredMinimumWinsOverOneMovePerPart) {
    // Works on a copy stored under a new name, so the plain box keeps its own value for other
    // tests.
    Engine::Json tree = *assets.Raw("prefabs/boxes/ShippingPlain");
    tree["components"][0]["minMoves"] = GetParam().authored;
    assets.AddRaw("prefabs/boxes/MovesBox", tree);
    Zarel::Box* opened = Open("MovesBox");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->TotalPartCount(), 9) << "the bottom, four walls and four flaps";
    EXPECT_EQ(opened->MinMoves(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Authored, BoxMoves,
                         ::testing::Values(MovesCase{"Unset", 0, 9}, MovesCase{"Negative", -2, 9},
                                           MovesCase{"Five", 5, 5}),
                         Testing::CaseName());

// ---- The foam -----------------------------------------------------------------------

TEST_F(BoxTest, TheFoamTappedBeforeTheFlapsAreOpenBlinksAndCountsAFailedTap) {
    ASSERT_NE(OpenWith("ShippingPlain", "Sofa_ArmLeft"), nullptr);
    TapAndSettle("FrontFlap"); // the flap and its wall fold away and show the foam
    // One flap and its wall are gone but the others still stand, so the foam can be reached
    // although the box is not solved.
    ASSERT_FALSE(box->IsSolved());
    int moves = 0;
    // Counts each raise of the event whatever its value, so even a raise with false would break
    // the check for zero moves.
    assets.Get<Zarel::Base::BoolValue>("data/values/onMove")->AddListener([&](bool) { ++moves; });
    const int failedBefore = Mode()->FailedTaps();
    // Both records are cleared after the flap was opened, or its own sounds and haptics would be
    // mixed with those of the foam tap.
    Engine::Audio::ClearRecord();
    Engine::Haptics::ClearRecord();

    ASSERT_TRUE(TapFoam());
    EXPECT_EQ(Mode()->FailedTaps(), failedBefore + 1);
    EXPECT_EQ(Count("StyroFail"), 1);
    // An exact list: one light impact and nothing else.
    EXPECT_THAT(Engine::Haptics::Played(), ElementsAre(Engine::HapticPreset::LightImpact));
    ASSERT_NE(box->Styro()->RedBlink(), nullptr);
    EXPECT_TRUE(box->Styro()->RedBlink()->Active()) << "the red blink";
    // A refused tap must not count towards the three that burst the foam, and the level must hear
    // no progress.
    EXPECT_EQ(box->StyroTapCount(), 0);
    EXPECT_THAT(progress, IsEmpty());
    EXPECT_EQ(moves, 0) << "a tap on the foam spends no move";
}

TEST_F(BoxTest, TheThirdFoamTapBurstsTheBoxAndFreesThePartOnce) {
    ASSERT_NE(OpenWith("ShippingPlain", "Sofa_Base"), nullptr);
    Zarel::FreePartBounce* bounce = Bounce();
    ASSERT_NE(bounce, nullptr);
    ASSERT_TRUE(OpenFlaps());
    // Taken before the burst, so that the later checks follow the same part from the foam to the
    // level and on to the bounce.
    Zarel::ItemPart* part = box->GetItemPart();
    ASSERT_NE(part, nullptr);
    Engine::Audio::ClearRecord();

    // Two taps are one short of the burst: each presses the foam and reports its number, but the
    // content stays hidden.
    for (int tap = 0; tap < 2; ++tap)
        ASSERT_TRUE(TapFoam());
    EXPECT_THAT(progress, ElementsAre(1, 2));
    EXPECT_EQ(Count("StyroPress"), 2);
    EXPECT_FALSE(box->Styro()->HasExploded());
    EXPECT_FALSE(part->gameObject()->ActiveInHierarchy()) << "the content stays hidden in the foam";

    ASSERT_TRUE(TapFoam());
    EXPECT_THAT(progress, ElementsAre(1, 2, 3));
    EXPECT_EQ(Count("StyroExplode"), 1);
    EXPECT_TRUE(box->Styro()->HasExploded());
    EXPECT_TRUE(part->gameObject()->ActiveInHierarchy());
    // The box is scaled down after the burst, and a part still parented to it would shrink along
    // with it.
    EXPECT_EQ(part->transform()->Parent(), level->transform())
        << "the part leaves the shrinking box";

    // Read after the burst, so the difference belongs to the fourth tap alone.
    const int correctBefore = Mode()->CorrectTaps();
    ASSERT_TRUE(TapFoam()) << "the foam still takes taps while the box shrinks";
    // The progress count goes on past three, so a listener must not take 3 as the highest number
    // it can get.
    EXPECT_THAT(progress, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(Mode()->CorrectTaps(), correctBefore + 1);
    EXPECT_EQ(Count("StyroPress"), 2) << "no bop after the third tap";
    // The explosion is tied to the third tap and must not run again on a later one.
    EXPECT_EQ(Count("StyroExplode"), 1);

    // Long enough for the box to finish shrinking and for the part to reach its bounce.
    StepSeconds(1.2f);
    // Four foam taps were made but the part may be freed only once.
    EXPECT_EQ(freed, 1);
    // The box ends at a hundredth of its size and not at zero.
    EXPECT_NEAR(box->transform()->LocalScale().x, 0.01f, 1e-4f);
    EXPECT_FALSE(
        box->GetComponentInChildren<Zarel::BoxSideBottom>(true)->gameObject()->ActiveSelf());
    EXPECT_EQ(part->transform()->Parent(), bounce->transform());
    EXPECT_TRUE(bounce->IsBouncing());
    EXPECT_NEAR(part->transform()->Position().y, 2.0f, 0.1f);
}

// ---- What a freed content becomes ------------------------------------------------

struct ContentCase {
    std::string name;
    std::string boxName;
    std::string partId;
    bool autobuild;
    // The id the content has after the burst. It differs from partId when the box swaps the
    // content for coins and gems.
    std::string freedAs;
};

class FreedContent : public BoxTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(FreedContent, SpecialsRunTheirShowAndUnbuildableContentBecomesCoinsAndGems) {
    const ContentCase& c = GetParam();
    Zarel::ZarelConfig* config = Zarel::ZarelConfig::Game();
    ASSERT_NE(config, nullptr);
    const bool autobuild = c.autobuild;
    // The setting is read through a function, so the test supplies one that returns the case's
    // value. It captures a local copy of the bool and does not depend on the case object.
    config->autobuild = Zarel::ZarelConfigBool([autobuild] { return autobuild; });
    ASSERT_NE(OpenWith(c.boxName, c.partId), nullptr);
    ASSERT_TRUE(OpenFlaps());
    for (int tap = 0; tap < 3; ++tap)
        ASSERT_TRUE(TapFoam());
    StepSeconds(0.5f);

    // Asked of the box again after the burst, because the content put in at the start may have
    // been replaced: Sofa_ArmRight without a waiting slot comes out as CoinGems_Pile.
    Zarel::ItemPart* content = box->GetItemPart();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->Id(), c.freedAs);
    EXPECT_EQ(content->transform()->Parent(), level->transform());
    EXPECT_TRUE(content->gameObject()->ActiveInHierarchy());
    // Replaced contents must carry a show as well, so this holds for each case and not just for
    // the wrench.
    EXPECT_NE(content->GetComponent<Zarel::SpecialPartFree>(), nullptr)
        << "its show runs (and frees the box once the coins are claimed)";
}

// The wrench stays a wrench only while auto build is on. The id that no item owns shows that even
// an empty box pays out.
INSTANTIATE_TEST_SUITE_P(Contents, FreedContent,
                         ::testing::Values(ContentCase{"WrenchWithAutoBuild", "ShippingSmall",
                                                       "Wrench_Tool", true, "Wrench_Tool"},
                                           ContentCase{"WrenchWithoutAutoBuild", "ShippingSmall",
                                                       "Wrench_Tool", false, "CoinGems_Pile"},
                                           ContentCase{"CoinGems", "ShippingSmall", "CoinGems_Pile",
                                                       true, "CoinGems_Pile"},
                                           ContentCase{"SecondPartWithoutSlot", "ShippingPlain",
                                                       "Sofa_ArmRight", true, "CoinGems_Pile"},
                                           ContentCase{"NoContent", "GiftBox", "NoSuchPart", true,
                                                       "CoinGems_Pile"}),
                         Testing::CaseName());

// ---- Which parts may go to the build area --------------------------------------------

struct BuildAreaCase {
    std::string name;
    std::string partId;
    // The outer list is the slots, the inner one the indices of the parts already placed. An empty
    // list saves no slot at all.
    std::vector<std::vector<int>> slots; // parts placed in each build slot of the sofa
    bool allowed;
};

class BuildArea : public BoxTest, public ::testing::WithParamInterface<BuildAreaCase> {};

// A slot waits for the lowest index it lacks. With 0 and 1 placed it waits for 2, so Sofa_ArmRight
// may go there; with 0 and 3 placed it still waits for 1, so it may not.
TEST_P(BuildArea, TheFirstPartAlwaysAndALaterOneOnlyWhenASlotWaitsForIt) {
    const BuildAreaCase& c = GetParam();
    // The position in the list becomes the slot number. In the case {{0}, {0, 1}} slot 0 waits for
    // part 1 and slot 1 for part 2, and one matching slot is enough.
    for (std::size_t slot = 0; slot < c.slots.size(); ++slot)
        Save().SaveSlot(static_cast<int>(slot),
                        Zarel::SlotData(Zarel::ItemId("Sofa"), c.slots[slot]));
    // The part comes from the catalogue and no box is opened, since the rule needs only the part
    // and the saved slots.
    const Zarel::ItemPart* part = Catalogue().GetItemPart(c.partId);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(Zarel::Box::IsPartAllowedInBuildArea(part), c.allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, BuildArea,
    ::testing::Values(
        BuildAreaCase{"IndexZeroWithoutSlot", "Sofa_Base", {}, true},
        BuildAreaCase{"IndexZeroWhileSlotWaitsForAnother", "Sofa_Base", {{0, 1}}, true},
        BuildAreaCase{"IndexTwoWithoutSlot", "Sofa_ArmRight", {}, false},
        BuildAreaCase{"IndexTwoWhenSlotMissesTwoFirst", "Sofa_ArmRight", {{0, 1}}, true},
        BuildAreaCase{"IndexTwoWhenSlotMissesOneFirst", "Sofa_ArmRight", {{0}}, false},
        BuildAreaCase{
            "IndexTwoWhenSlotMissesOneThoughItHasThree", "Sofa_ArmRight", {{0, 3}}, false},
        BuildAreaCase{"IndexTwoWhenTheSecondSlotMissesTwo", "Sofa_ArmRight", {{0}, {0, 1}}, true},
        BuildAreaCase{"NeverBuiltItem", "Wrench_Tool", {}, false}),
    Testing::CaseName());

// A box may hold nothing, so the rule has to answer for null instead of reading from it.
TEST_F(BoxTest, NoContentIsNeverAllowedInTheBuildArea) {
    EXPECT_FALSE(Zarel::Box::IsPartAllowedInBuildArea(nullptr));
}

// ---- The wrong-tap shake -------------------------------------------------------------

struct ShakeCase {
    std::string name;
    // The y given in the cases is not used; the test replaces it with the height of the flap's
    // top.
    Engine::Vector3 onTopFace; // x and z of the tapped point of the front flap
    // An index into the up vector: 0 for x and 2 for z.
    int tiltedAxis;            // the component of the box's up vector that tilts
    float sign;
};

class TopFaceShake : public BoxTest, public ::testing::WithParamInterface<ShakeCase> {};

// The taped front flap refuses the tap and shakes the box: about the horizontal axis
// across the larger of |x| and |z| of the tapped point, pressing that side down, then
// level again.
TEST_P(TopFaceShake, TiltsAboutTheAxisChosenByTheLargerOfXAndZ) {
    ASSERT_NE(OpenWith("TapeBox", "Sofa_ArmLeft"), nullptr);
    const Engine::Bounds flap = Part("FrontFlap")->WorldBounds();
    // The height comes from the flap's world bounds, so the finger lands on the upper face
    // whatever the thickness of the flap.
    const Engine::Vector3 point{GetParam().onTopFace.x, flap.Max().y, GetParam().onTopFace.z};
    ASSERT_TRUE(fingers.TapAt(point));
    // The up vector of a level box, so x and z start at 0 and any tilt replaces them.
    Engine::Vector3 most{0, 1, 0};
    for (int frame = 0; frame < 20; ++frame) {
        // Read before the step, so the pose straight after the tap is sampled too.
        const Engine::Vector3 up = box->transform()->Up();
        for (int axis : {0, 2})
            if (std::abs(up[axis]) > std::abs(most[axis])) most[axis] = up[axis];
        Step();
    }
    // Swaps the two horizontal axes: 2 - 0 = 2 and 2 - 2 = 0.
    const int other = 2 - GetParam().tiltedAxis;
    // A box tilted by an angle leans its up vector sideways by the sine of that angle, so the
    // largest lean seen must be the sine of ShakeAngle. The tolerance allows for a peak that falls
    // between two frames.
    EXPECT_NEAR(most[GetParam().tiltedAxis],
                GetParam().sign * std::sin(Zarel::Box::ShakeAngle * Engine::Deg2Rad), 0.004f);
    EXPECT_NEAR(most[other], 0.0f, 1e-3f);
    // Taken after the 20 sampled frames, by which time the shake must be over.
    const Engine::Vector3 up = box->transform()->Up();
    EXPECT_NEAR(up.y, 1.0f, 1e-5f) << "the box is level again";
    EXPECT_FALSE(box->IsShaking());
}

// At (0.45, -0.1) x is the larger, so the up vector leans along x, towards the tapped side. At
// (0.15, -0.35) z is the larger and negative, so it leans towards negative z.
INSTANTIATE_TEST_SUITE_P(Taps, TopFaceShake,
                         ::testing::Values(ShakeCase{"RightOfCentre", {0.45f, 0, -0.1f}, 0, 1.0f},
                                           ShakeCase{"LeftOfCentre", {-0.45f, 0, -0.1f}, 0, -1.0f},
                                           ShakeCase{
                                               "TowardsTheFront", {0.15f, 0, -0.35f}, 2, -1.0f}),
                         Testing::CaseName());

// ---- The content's look --------------------------------------------------------------

TEST_F(BoxTest, ARareContentShinesAndTheBoxWearsItsRarityLook) {
    ASSERT_NE(OpenWith("ShippingPlain", "FloorLamp_Base"), nullptr);
    const Zarel::Styrofoam* foam = box->Styro();
    EXPECT_TRUE(foam->transform()->Find("RareShine")->gameObject()->ActiveSelf());
    EXPECT_FALSE(foam->transform()->Find("EpicShine")->gameObject()->ActiveSelf());
    // The shine shows from the start, while the content itself stays hidden.
    EXPECT_FALSE(box->GetItemPart()->gameObject()->ActiveInHierarchy());
    // Rarity is checked by what changed: the wall must no longer wear the plain cardboard
    // material.
    const Engine::Material* wall = Part("FrontWall")->Mesh()->SharedMaterial();
    EXPECT_NE(wall, assets.Get<Engine::Material>("data/materials/cardboard")) << "recoloured";
}

TEST_F(BoxTest, ACommonContentDoesNotShine) {
    ASSERT_NE(OpenWith("ShippingPlain", "Sofa_ArmLeft"), nullptr);
    EXPECT_FALSE(box->Styro()->transform()->Find("RareShine")->gameObject()->ActiveSelf());
    EXPECT_FALSE(box->Styro()->transform()->Find("EpicShine")->gameObject()->ActiveSelf());
}

// A single box holds no parts of its own: an id no item owns leaves it empty.
TEST_F(BoxTest, AContentNoItemOwnsLeavesTheAuthoredLook) {
    ASSERT_NE(OpenWith("GiftBox", "NoSuchPart"), nullptr);
    EXPECT_EQ(box->GetItemPart(), nullptr);
    // With no content there is no rarity to show, so the wall keeps the very material that the
    // rare case must lose.
    EXPECT_EQ(Part("FrontWall")->Mesh()->SharedMaterial(),
              assets.Get<Engine::Material>("data/materials/cardboard"));
    EXPECT_FALSE(box->Styro()->transform()->Find("RareShine")->gameObject()->ActiveSelf());
}

TEST_F(BoxTest, APartsBoxIsTheBoxItLiesInWhereverItIsMoved) {
    Zarel::Box* first = Open("ShippingPlain");
    Zarel::BoxSide* flap = Part("FrontFlap");
    EXPECT_EQ(flap->OwningBox(), first);
    // Puts the flap among the level's removed parts, which lie outside the box.
    level->SetAsRemovedPart(*flap);
    EXPECT_EQ(flap->OwningBox(), nullptr) << "set aside, in no box";
    Zarel::Box* second = Open("ShippingPlain");
    // The flap now belongs to a box it was not made with, so its owner must follow from where it
    // hangs and not from a box remembered earlier.
    flap->transform()->SetParent(second->transform(), true);
    EXPECT_EQ(flap->OwningBox(), second);
}

TEST_F(BoxTest, DesignBoundsAreTheFoamInTheBoxsOwnUnits) {
    ASSERT_NE(OpenWith("ShippingPlain", "Sofa_ArmLeft"), nullptr);
    // Measured at the box's first scale, as the reference for the halved box.
    const Engine::Vector3 size = box->GetDesignBounds().Size();
    box->transform()->SetLocalScale(Engine::Vector3(0.5f));
    const Engine::Bounds halved = box->GetDesignBounds();
    // Halving the box would halve bounds measured in world units. The same size before and after
    // shows that they are in the box's own space.
    EXPECT_NEAR(glm::distance(halved.Size(), size), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(halved.center), 0.0f, 1e-6f);
}

} // namespace
