#include "support/BoxScene.h"

namespace {

class BoxSolverTest : public Test::BoxScene {};

// The mailer's only move at first is its front wall, which holds the lid's tuck; with
// the box turned round the wall faces away and the solver has to turn it back.
TEST_F(BoxSolverTest, ItTurnsTheBoxWhenThePartItNeedsFacesAway) {
    Open("Mailer");
    box->transform()->Rotate(Engine::Vector3(0, 180, 0), Engine::Space::World);
    Step();
    Zarel::BoxSolver solver(*box, fingers);
    EXPECT_FALSE(solver.NextTap().has_value()) << "nothing that can move faces the camera";
    const Zarel::SolverReport report = solver.Solve(20);
    EXPECT_TRUE(report.solved);
    EXPECT_EQ(report.turns, 2);
    EXPECT_EQ(report.tapped,
              (std::vector<std::string>{"FrontWall", "Tuck", "Lid", "LeftFlap", "RightFlap"}));
    EXPECT_EQ(report.taps, 5);
    EXPECT_EQ(Mode()->FailedTaps(), 0) << "it only taps what a tap moves";
}

TEST_F(BoxSolverTest, ItChoosesOnlyPointsThePlayerSeesOnPartsThatWouldMove) {
    Open("ShippingLayered");
    Zarel::BoxSolver solver(*box, fingers);
    const auto tap = solver.NextTap();
    ASSERT_TRUE(tap.has_value());
    EXPECT_EQ(tap->part, Part("FrontFlap"));
    EXPECT_TRUE(Zarel::BoxSolver::VisiblePoint(*Part("LeftFlap")).has_value())
        << "its edge shows beside the outer flaps";
    EXPECT_FALSE(Part("LeftFlap")->TapWouldSucceed());
    EXPECT_FALSE(Zarel::BoxSolver::VisiblePoint(*Part("BackWall")).has_value())
        << "the back wall faces away";
}

TEST_F(BoxSolverTest, ItStopsWhenItRunsOutOfTaps) {
    Open("LongBox");
    const Zarel::SolverReport report = Zarel::BoxSolver(*box, fingers).Solve(3);
    EXPECT_FALSE(report.solved);
    EXPECT_EQ(report.taps, 3);
}

} // namespace
