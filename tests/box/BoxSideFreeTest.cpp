#include "box/BoxSideFree.h"

#include "framework/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "support/BoxScene.h"

namespace {

using Zarel::BoxSide;
using Zarel::BoxSideFree;

// A loose sheet lies between the inner flaps and the outer ones: the outer flaps hold
// it, and it holds the inner flaps.
class BoxSideFreeTest : public Test::BoxScene {
protected:
    void SetUp() override {
        Open("InsertBox");
        insert = Part<BoxSideFree>("Insert");
    }
    BoxSideFree* insert = nullptr;
};

TEST_F(BoxSideFreeTest, AnInsertLeavesTheFlapTreeButHoldsTheFlapsUnderIt) {
    EXPECT_EQ(insert->transform()->Parent(), box->transform())
        << "one frame in, it hangs from the box";
    EXPECT_EQ(Part<Zarel::BoxSideBase>("Bottom")->GetChildren().size(), 4u)
        << "only the walls are children";
    EXPECT_EQ(Part("LeftFlap")->GetHoldingParts(), std::vector<Zarel::BoxPart*>{insert});
}

TEST_F(BoxSideFreeTest, AHeldInsertShakesTheBox) {
    // With the front flap open the player sees the sheet; the back flap still lies on it.
    TapAndSettle("FrontFlap");
    ASSERT_TRUE(insert->HasHoldingSides());
    Tap(insert);
    EXPECT_EQ(insert->FoldState(), Zarel::BoxPart::State::Standard);
    EXPECT_TRUE(box->IsShaking());
    EXPECT_EQ(Mode()->FailedTaps(), 1);
}

TEST_F(BoxSideFreeTest, AFreeInsertFliesOffAndStopsHoldingAtOnce) {
    TapAndSettle("FrontFlap");
    TapAndSettle("BackFlap");
    BoxSide* inner = Part("LeftFlap");
    ASSERT_FALSE(inner->CanFold());
    int folds = 0;
    assets.Get<Zarel::BoxPartEvent>("data/values/onFoldStarted")
        ->AddListener([&](Engine::Ref<Zarel::BoxPart>) { ++folds; });
    const Engine::Vector3 start = insert->transform()->Position();
    Tap(insert);
    EXPECT_EQ(insert->FoldState(), Zarel::BoxPart::State::Folded);
    EXPECT_TRUE(inner->CanFold()) << "the inner flap is free the moment the insert goes";
    EXPECT_EQ(insert->gameObject()->Layer(), Zarel::Base::Layers::BoxSideOff);
    EXPECT_EQ(insert->Mesh()->gameObject()->Layer(), Zarel::Base::Layers::BoxSideOff);
    EXPECT_EQ(insert->transform()->Parent(), level->RemovedPartsHat());
    EXPECT_EQ(Count("Free"), 1);
    EXPECT_EQ(folds, 0) << "an insert raises no fold";
    EXPECT_EQ(Mode()->CorrectTaps(), 3);

    auto* body = insert->GetComponent<Engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // Thrown out of the top of the box, a little toward the insert's up (the back).
    const Engine::Vector3 velocity = body->Velocity();
    EXPECT_NEAR(glm::length(velocity), BoxSideFree::ThrowSpeed, 0.5f);
    EXPECT_GT(velocity.y, 10);
    EXPECT_GT(velocity.z, 4);
    StepSeconds(BoxSideFree::DragSeconds + 0.02f);
    EXPECT_FLOAT_EQ(body->Drag(), BoxSideFree::ThrowDrag);
    EXPECT_GT(insert->transform()->Position().y, start.y + 0.5f);
}

} // namespace
