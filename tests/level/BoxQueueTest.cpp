/*
 * Checks where the queue places its boxes and how boxes enter, leave and move forward. The first
 * fixture builds a small queue from a tree with three guides, so positions can be worked out by
 * hand; the second needs the whole level, because the gradient it reads lies on the in-game panel.
 * Taking a box and sliding the rest are separate calls: GetNextBox removes the front box, and
 * TweenContent then moves the others up over time. Tests of the slides therefore step the clock
 * before they check.
 */
#include "level/BoxQueue.h"

#include "box/Box.h"
#include "level/BoxQueueSlot.h"
#include "platform/assets/ObjectTree.h"
#include "platform/ui/UiImage.h"
#include "support/EngineTest.h"
#include "support/LevelScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Engine::Vector3;
using Zarel::Box;
using Zarel::BoxQueue;

// A queue at depth 5 whose three guides stand at depths 0, 2 and 4 of its own frame.
class BoxQueueTest : public Test::EngineTest {
protected:
    // Between B and C the guides advance by (0.5, 0, 2), the step that places beyond the third
    // repeat. Turn and scale differ at each guide, so a slot using the wrong guide shows up.
    BoxQueueTest() {
        const Engine::Json tree =
            Engine::Json::parse(R"({"name": "Queue", "transform": {"p": [1, 0, 5]},
            "components": [{"type": "BoxQueue", "guidesHat": "#Guides"}],
            "children": [{"name": "Guides", "children": [
                {"name": "A", "transform": {"p": [0, 0, 0]}},
                {"name": "B", "transform": {"p": [0.5, 0, 2], "r": [0, 10, 0], "s": [0.8, 0.8, 0.8]}},
                {"name": "C", "transform": {"p": [1, 0, 4], "r": [0, 20, 0], "s": [0.6, 0.6, 0.6]}}]}]})");
        Engine::GameObject* root =
            Engine::ObjectTree::Build(tree, runtime.ActiveScene(), nullptr, &assets, "test");
        runtime.Activate(root);
        queue = root->GetComponent<BoxQueue>();
    }

    Box* NewBox() {
        return Engine::Instantiate(
            *assets.Template("prefabs/boxes/ShippingPlain")->GetComponent<Box>());
    }

    BoxQueue* queue = nullptr;
};

TEST_F(BoxQueueTest, SlotsBeyondTheGuidesContinueTheLastStepWithTheLastGuidesPose) {
    const Zarel::Base::Prs third = queue->GetSlotPrs(2);
    const Zarel::Base::Prs fifth = queue->GetSlotPrs(4);
    // Index 4 lies two steps past C: (1, 0, 4) plus twice (0.5, 0, 2) gives (2, 0, 8), in the
    // queue's own frame.
    EXPECT_NEAR(glm::distance(fifth.position, Vector3(2, 0, 8)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(queue->GetSlotPrs(3).position, Vector3(1.5f, 0, 6)), 0, 1e-5f);
    // A dot product of 1 means equal rotations: the turn stays at C's 20 degrees and does not grow
    // with the steps.
    EXPECT_NEAR(glm::dot(fifth.rotation, third.rotation), 1, 1e-6f);
    EXPECT_NEAR(glm::distance(fifth.scale, Vector3(0.6f)), 0, 1e-6f);
    EXPECT_NEAR(glm::distance(queue->GetSlotPrs(1).position, Vector3(0.5f, 0, 2)), 0, 1e-6f);
}

TEST_F(BoxQueueTest, SlotWorldPositionsFollowTheQueue) {
    // The local (2, 0, 8) plus the queue's position (1, 0, 5).
    EXPECT_NEAR(glm::distance(queue->GetSlotWorldPosition(4), Vector3(3, 0, 13)), 0, 1e-5f);
}

TEST_F(BoxQueueTest, AnEmptyQueueGivesNoBoxAndChangesNothing) {
    EXPECT_TRUE(queue->IsEmpty());
    EXPECT_EQ(queue->PeekNextBox(), nullptr);
    EXPECT_EQ(queue->GetNextBox(), nullptr);
    EXPECT_FALSE(queue->HasBoxInFirstSlot());
    EXPECT_EQ(queue->Count(), 0);
    EXPECT_TRUE(queue->IsSlotFree(0));
}

TEST_F(BoxQueueTest, BoxesQueueOnTheGuidesAndSlideForwardWhenTheFrontOneIsTaken) {
    Box* first = NewBox();
    Box* second = NewBox();
    // With false the box goes straight to its place; the second lands on B, at (1, 0, 5) plus
    // (0.5, 0, 2), and takes on B's scale.
    queue->AddBox(first, false);
    queue->AddBox(second, false);
    EXPECT_EQ(queue->Count(), 2);
    EXPECT_EQ(queue->FirstFreeIndex(), 2);
    EXPECT_NEAR(glm::distance(second->transform()->Position(), Vector3(1.5f, 0, 7)), 0, 1e-5f);
    EXPECT_NEAR(second->transform()->LossyScale().x, 0.8f, 1e-5f);

    EXPECT_EQ(queue->GetNextBox(), first);
    // Gives any destruction queued by the removal time to happen, so the checks below prove that
    // the box outlives its slot.
    Step();
    EXPECT_NE(first->gameObject()->GetScene(), nullptr) << "the box itself lives on";
    EXPECT_FALSE(first->gameObject()->IsDestroyQueued());
    EXPECT_EQ(queue->PeekNextBox(), second);
    EXPECT_FALSE(queue->HasBoxInFirstSlot()) << "still on the second place";

    queue->TweenContent();
    // At 0.1 seconds the slide is still under way and at 0.25 it is over, with the scale back from
    // 0.8 to the first guide's 1.
    StepSeconds(0.1f);
    EXPECT_FALSE(queue->HasBoxInFirstSlot()) << "sliding";
    StepSeconds(0.15f);
    EXPECT_TRUE(queue->HasBoxInFirstSlot());
    EXPECT_NEAR(second->transform()->LossyScale().x, 1, 1e-5f);
}

TEST_F(BoxQueueTest, ATravellingBoxKeepsItsPoseUntilItIsAnimatedIn) {
    Box* box = NewBox();
    box->transform()->SetPosition({0, 3, 20});
    box->transform()->SetLocalScale(Vector3(0.5f));
    Zarel::BoxQueueSlot* slot = queue->AddBox(box, true);
    EXPECT_NEAR(glm::distance(box->transform()->Position(), Vector3(0, 3, 20)), 0, 1e-5f);
    // The slot takes over the box's scale of 0.5 and the box becomes its child, so the animation
    // can move the slot and carry the box along.
    EXPECT_NEAR(slot->transform()->LocalScale().x, 0.5f, 1e-6f);
    EXPECT_EQ(box->transform()->Parent(), slot->transform());
}

TEST_F(BoxQueueTest, OffAndOnAgainIsBackAtTheCreationPlace) {
    queue->SetOff();
    EXPECT_FALSE(queue->IsOn());
    // Switching off also moves the queue away in depth, so switching on has to restore the
    // position as well as the flag.
    EXPECT_FLOAT_EQ(queue->transform()->Position().z, BoxQueue::offZ);
    queue->SetOn();
    EXPECT_TRUE(queue->IsOn());
    EXPECT_NEAR(glm::distance(queue->transform()->Position(), Vector3(1, 0, 5)), 0, 1e-6f);

    queue->TweenOff();
    StepSeconds(0.4f);
    EXPECT_FALSE(queue->IsOn()) << "the slide away ends switched off";
    queue->TweenOn();
    EXPECT_TRUE(queue->IsOn()) << "the slide back starts switched on";
    StepSeconds(0.4f);
    EXPECT_NEAR(queue->transform()->Position().z, 5, 1e-5f);
}

class BoxQueueGradientTest : public Test::LevelScene {};

TEST_F(BoxQueueGradientTest, TheTopGradientFadesWithTheQueuesDepth) {
    StartGame();
    BoxQueue& queue = *TheLevel().BoxQueue();
    const auto* gradient = Mode()
                               .IngamePanel()
                               ->transform()
                               ->Find("TopGradient")
                               ->gameObject()
                               ->GetComponent<Engine::UiImage>();
    Step();
    EXPECT_FLOAT_EQ(gradient->Color().w, 1);
    Vector3 halfway = queue.StdPosition();
    // Midway in depth between the standard place and the off place, where the alpha should be one
    // half.
    halfway.z = (halfway.z + BoxQueue::offZ) / 2;
    queue.transform()->SetPosition(halfway);
    // The colour follows the queue in the frame update, so a move shows after a step.
    Step();
    EXPECT_NEAR(gradient->Color().w, 0.5f, 1e-5f);
}

} // namespace
