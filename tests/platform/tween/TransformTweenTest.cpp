/*
 * Runs transform tweens inside the full runtime instead of a hand-stepped manager, checking that a
 * routine can wait for one, that they end with their object and that angles turn the long way
 * round.
 */
#include "platform/reflect/Reflect.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/WaitTween.h"
#include "support/EngineTest.h"

namespace {

class Waiter : public Engine::Component {
    ENGINE_TYPE(Waiter)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
    // The flag is written after the wait ends, so it has to outlive the routine.
    Engine::Routine MoveAndReport(bool* done) {
        co_await Engine::WaitTween(Engine::Tweens::LocalMove(transform(), {0, 2, 0}, 0.5f));
        *done = true;
    }
};
ENGINE_REGISTER_COMPONENT(Waiter)

using TransformTweenTest = Test::EngineTest;

TEST_F(TransformTweenTest, RuntimeDrivesTweensAndRoutinesWaitForThem) {
    Engine::GameObject* go = Make("Mover");
    bool done = false;
    go->AddComponent<Waiter>()->StartRoutine(go->GetComponent<Waiter>()->MoveAndReport(&done));
    StepSeconds(0.25f);
    // Loose on purpose: halfway through, the check needs clear movement, not one particular ease.
    EXPECT_GT(go->transform()->LocalPosition().y, 0.5f);
    EXPECT_FALSE(done);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(go->transform()->LocalPosition().y, 2.0f);
    EXPECT_TRUE(done);
}

TEST_F(TransformTweenTest, TweensDieQuietlyWithTheirObject) {
    Engine::GameObject* go = Make("Doomed");
    bool completed = false;
    Engine::Tweens::Scale(go->transform(), 3.0f, 1.0f).OnComplete([&] { completed = true; });
    Step(5);
    runtime.Destroy(go);
    // Longer than the tween's one second, so a tween that had survived its object would have
    // completed by now.
    StepSeconds(1.5f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0);
}

TEST_F(TransformTweenTest, RelativeTurnThroughAnglesMakesAFullTurn) {
    Engine::Transform* t = Make("Spinner")->transform();
    float maxY = 0;
    // Start and end are the same orientation, so a shortest-path rotation would not move at all.
    // Tracking the largest angle on the way proves the turn.
    Engine::Tweens::LocalRotateAsAngles(t, {0, 360, 0}, 1.0f)
        .SetRelative()
        .SetEase(Engine::Ease::Linear)
        .OnUpdate([&] { maxY = std::max(maxY, t->LocalEulerAngles().y); });
    StepSeconds(1.1f);
    EXPECT_GT(maxY, 300.0f) << "it went all the way round";
    EXPECT_LT(Engine::Angle(t->LocalRotation(), Engine::IdentityRotation()), 0.1f);
}

} // namespace
