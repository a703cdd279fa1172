/*
 * Covers the way from a finger on the screen to a part's reaction, and the geometry that tells
 * which edge of a panel is which. The tap tests compare three tallies: moves spent, correct taps
 * and failed taps. Others switch touch targets off, remove children or damage a prefab to show
 * that the rest of the box carries on. The panel tests at the end tie the normalised panel
 * coordinates to the edges of the real mesh.
 */
#include "box/BoxSideBottom.h"
#include "box/Styrofoam.h"
#include "framework/Layers.h"
#include "platform/touch/SelectableByFinger.h"
#include "support/BoxScene.h"
#include "support/CaseName.h"

#include <nlohmann/json.hpp>

namespace {

using Zarel::BoxSide;
using Zarel::BoxSideBase;
using Zarel::Base::Direction;

class BoxTapTest : public Test::BoxScene {
protected:
    int Moves() const { return moves; }
    // Counting starts with this call, so taps made before it are not in the tally.
    void CountMoves() {
        assets.Get<Zarel::Base::BoolValue>("data/values/onMove")->AddListener([this](bool value) {
            // The bool adds 0 or 1, so an event raised with false leaves the count as it is.
            moves += value;
        });
    }
    int moves = 0;
};

TEST_F(BoxTapTest, EveryTapSpendsAMoveAndTellsTheLevelModeWhetherItDidSomething) {
    Open("ShippingLayered");
    CountMoves();
    // The left flap lies under the outer flaps and cannot fold yet. The tap still costs a move,
    // which is why two taps give two moves but only one correct tap.
    Tap("LeftFlap");
    Tap("FrontFlap");
    EXPECT_EQ(Moves(), 2);
    EXPECT_EQ(Mode()->FailedTaps(), 1);
    EXPECT_EQ(Mode()->CorrectTaps(), 1);
}

TEST_F(BoxTapTest, ADragThatStartsOnAPartIsNoTap) {
    Open("ShippingPlain");
    CountMoves();
    const auto point = Zarel::BoxSolver::VisiblePoint(*Part("FrontFlap"));
    ASSERT_TRUE(point.has_value());
    // The drag works in screen coordinates, so the visible world point is projected first.
    const Engine::Vector2 from = *Engine::TouchSimulator::ScreenPointOf(*point);
    // The finger goes down on the flap and moves 60 screen units before it lifts, which makes the
    // gesture a drag although it began on a part.
    fingers.Drag(from, from + Engine::Vector2(0, 60), 4);
    EXPECT_EQ(Moves(), 0);
    EXPECT_FALSE(Part("FrontFlap")->IsFolded());
    // The sum covers both outcomes: the drag is neither rewarded nor held against the player.
    EXPECT_EQ(Mode()->CorrectTaps() + Mode()->FailedTaps(), 0);
}

TEST_F(BoxTapTest, TheBottomCannotBeTapped) {
    Open("ShippingPlain");
    auto* bottom = Part<Zarel::BoxSideBottom>("Bottom");
    EXPECT_EQ(bottom->GetComponent<Engine::SelectableByFinger>(), nullptr);
    EXPECT_EQ(bottom->Mesh()->transform()->Find("Bottom_touch"), nullptr);
    // Clears the walls and flaps away so that a finger can reach the bottom.
    Zarel::BoxSolver(*box, fingers).Solve(20);
    ASSERT_TRUE(box->IsSolved());
    // Registered only after the solver is done, because its own taps would otherwise be counted as
    // moves.
    CountMoves();
    // The solver's taps have already raised these counters, so the check below compares with this
    // total and not with zero.
    const int taps = Mode()->CorrectTaps() + Mode()->FailedTaps();
    // The bottom now lies open to the camera; with the foam on it set aside, a finger on
    // its middle finds nothing to take.
    box->Styro()->gameObject()->SetActive(false);
    // Aims 0.02 above the centre of the bounds. The assertion only covers the tap being made; that
    // it reaches no part is shown by the unchanged counts below.
    ASSERT_TRUE(fingers.TapAt(bottom->WorldBounds().center + Engine::Vector3(0, 0.02f, 0)));
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(Mode()->CorrectTaps() + Mode()->FailedTaps(), taps);
}

TEST_F(BoxTapTest, APartThatIsNotInteractableTakesNoTaps) {
    Open("ShippingPlain");
    BoxSide* flap = Part("FrontFlap");
    // Found while the flap still takes touches, so the finger later goes to a spot that would have
    // worked.
    const auto point = Zarel::BoxSolver::VisiblePoint(*flap);
    ASSERT_TRUE(point.has_value());
    // Both the collider and the selectable have to go off.
    flap->SetInteractable(false);
    EXPECT_FALSE(flap->TouchCollider()->Enabled());
    EXPECT_FALSE(flap->GetComponent<Engine::SelectableByFinger>()->Enabled());
    ASSERT_TRUE(fingers.TapAt(*point));
    EXPECT_FALSE(flap->IsFolded()) << "the finger went through it to what lies behind";
    EXPECT_EQ(Mode()->CorrectTaps(), 0);
}

TEST_F(BoxTapTest, TouchCollidersAreMadeOnceUnderTheMeshOnTheTouchLayer) {
    Open("ShippingPlain");
    BoxSide* flap = Part("FrontFlap");
    Engine::MeshCollider* touch = flap->TouchCollider();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->gameObject()->Name(), "FrontFlap_touch");
    EXPECT_EQ(touch->transform()->Parent(), flap->Mesh()->transform());
    EXPECT_EQ(touch->gameObject()->Layer(), Zarel::Base::Layers::BoxPartTouch);
    // A second call must find the touch collider already made. The same pointer and a single child
    // under the mesh show that no duplicate was added.
    box->SetInteractable();
    EXPECT_EQ(flap->TouchCollider(), touch);
    EXPECT_EQ(flap->Mesh()->transform()->ChildCount(), 1);
    EXPECT_EQ(box->TotalPartCount(), 9);
    EXPECT_EQ(box->MinMoves(), 9) << "no authored minimum: one move per part";
}

TEST_F(BoxTapTest, ChildrenAreFoundOnTheEdgesTheyHangFrom) {
    Open("LongBox");
    BoxSide* mid = Part("FrontMid");
    BoxSide* left = Part("FrontLeft");
    BoxSide* right = Part("FrontRight");
    EXPECT_EQ(mid->ChildDirection(left), Direction::Left);
    EXPECT_EQ(mid->ChildDirection(right), Direction::Right);
    EXPECT_EQ(Part("FrontWall")->ChildDirection(mid), Direction::Up);
    // Left and right are taken by children. Down has no child either but is not listed, since that
    // is the hinge edge.
    EXPECT_EQ(mid->GetFreeDirections(), std::vector<Direction>{Direction::Up});
    EXPECT_TRUE(mid->AreChildrenOnOppositeSide(left, right));
    EXPECT_FALSE(mid->AreChildrenOnSameSide(left, right));
    mid->RemoveChild(right);
    // The repeat is deliberate: removing a child that is already gone must change nothing.
    mid->RemoveChild(right);
    // The result has a fixed order, with right before up, and the comparison relies on it.
    EXPECT_EQ(mid->GetFreeDirections(), (std::vector<Direction>{Direction::Right, Direction::Up}));
    // The question runs downwards: the middle panel is above its left neighbour in the tree, the
    // reverse is false, and a part is not in its own chain.
    EXPECT_TRUE(Part("BackMid")->IsInParentChainOfOther(Part("BackLeft")));
    EXPECT_FALSE(Part("BackLeft")->IsInParentChainOfOther(Part("BackMid")));
    EXPECT_FALSE(mid->IsInParentChainOfOther(mid));
}

// A flap authored without its mesh or hinge is reported and does no harm.
TEST_F(BoxTapTest, ABrokenFlapIsReportedAndHarmless) {
    // Takes a copy, so the damage stays out of the prefab that other boxes are made from.
    Engine::Json fab = *assets.Raw("prefabs/boxes/ShippingPlain");
    for (auto& wall : fab["children"][0]["children"])
        if (wall["name"] == "FrontWall") {
            wall["components"][0].erase("mesh");
            wall["components"][0].erase("rotateAxis");
        }
    // Open looks boxes up by name under this folder, so the damaged copy has to be stored there
    // before it is opened.
    assets.AddRaw("prefabs/boxes/BrokenWall", fab);
    Open("BrokenWall");
    EXPECT_TRUE(
        log.Contains("BoxSideBase FrontWall: needs a mesh whose object carries a BoxCollider"));
    EXPECT_TRUE(log.Contains("BoxSide FrontWall: no rotateAxis; the flap cannot turn"));
    log.Clear();
    BoxSide* wall = Part("FrontWall");
    EXPECT_EQ(wall->TouchCollider(), nullptr);
    EXPECT_FALSE(wall->CanFold()) << "its flap still stands";
    // Folding the flap removes what kept the wall standing, and the wall then folds without a tap
    // of its own.
    TapAndSettle("FrontFlap");
    EXPECT_TRUE(Part("FrontFlap")->IsFolded());
    EXPECT_TRUE(wall->IsFolded()) << "the wall folds in the rules even though it cannot turn";
}

struct DirectionCase {
    const char* name;
    // Panel coordinates: x runs from -0.5 to 0.5 across the panel, and y from 0 at the hinge to 1
    // at the free edge.
    Engine::Vector3 panel;
    Direction direction;
};

// Needs no scene, because the function under test is static and works on the point alone.
class PanelDirectionTest : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(PanelDirectionTest, APanelPointNamesTheEdgeItLiesNear) {
    EXPECT_EQ(BoxSideBase::PositionToDirection(GetParam().panel), GetParam().direction);
}

// The corner case fixes the priority: at (-0.45, 0.99) both the left and the free edge are near,
// and the free edge wins. A point near none of the three edges, such as the middle, gives Down.
INSTANTIATE_TEST_SUITE_P(
    Points, PanelDirectionTest,
    ::testing::Values(DirectionCase{"LeftEdge", {-0.45f, 0.5f, 0}, Direction::Left},
                      DirectionCase{"RightEdge", {0.45f, 0.5f, 0}, Direction::Right},
                      DirectionCase{"FreeEdge", {0, 0.99f, 0}, Direction::Up},
                      DirectionCase{"LeftCornerOfTheFreeEdge", {-0.45f, 0.99f, 0}, Direction::Up},
                      DirectionCase{"Middle", {0, 0.5f, 0}, Direction::Down}),
    Testing::CaseName());

TEST_F(BoxTapTest, EdgesGiveTheirPanelAndMeshPoints) {
    Open("LongBox");
    BoxSide* mid = Part("FrontMid");
    for (const Direction d : {Direction::Up, Direction::Left, Direction::Right})
        EXPECT_EQ(BoxSideBase::PositionToDirection(BoxSideBase::DirectionToPosition(d) * 0.999f +
                                                   Engine::Vector3(0, 0.0005f, 0)),
                  d);
    const Engine::Bounds bounds = mid->LocalBounds();
    // A side edge is given at the middle height of the bounds, while the free edge is given at x 0
    // and the hinge at the origin.
    EXPECT_EQ(mid->DirectionToMeshEdgePositions(Direction::Right),
              Engine::Vector3(bounds.Max().x, bounds.center.y, 0));
    EXPECT_EQ(mid->DirectionToMeshEdgePositions(Direction::Up),
              Engine::Vector3(0, bounds.Max().y, 0));
    EXPECT_EQ(mid->DirectionToMeshEdgePositions(Direction::Down), Engine::Vector3(0));
    // Two opposite corners of the mesh are enough to check the mapping: the low one must land on
    // the hinge line and the high one on the right edge.
    EXPECT_NEAR(mid->PanelPosition({bounds.Min().x, bounds.Min().y, 0}).y, 0, 1e-5f)
        << "y 0 is the hinge";
    EXPECT_NEAR(mid->PanelPosition({bounds.Max().x, bounds.Max().y, 0}).x, 0.5f, 1e-5f);
}

} // namespace
