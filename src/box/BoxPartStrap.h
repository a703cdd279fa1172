#pragma once

#include "box/BoxPart.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Ref.h"

#include <array>
#include <vector>

namespace Engine {
struct Collision;
class GameObject;
class Rigidbody;
} // namespace Engine

namespace Zarel {

class AudioSfx;
class MultiCollider;

// A plastic strap around the box. It glues the flaps it crosses and opens only by a
// tap on its buckle while nothing lies on it; then it springs off the box as a physics
// body, lands, and shrinks away. A tap anywhere else on the strap is a wrong tap.
//
// The strap's physical shape (`shape`) wakes when it opens: its colliders on the box
// would otherwise be found by the flaps' probes.
class BoxPartStrap : public BoxPart {
    ENGINE_TYPE(BoxPartStrap)
public:
    static constexpr float MinSpringAngle = 12.5f;
    static constexpr float MaxSpringAngle = 30;
    static constexpr float MinSpringSpeed = 7.5f;
    static constexpr float MaxSpringSpeed = 20;
    static constexpr float ShrinkDelay = 1.7f + 0.6f;
    static constexpr float ShrinkSeconds = 0.3f;
    static constexpr float ShrunkScale = 0.01f;

    template <class V> void Reflect(V& v) {
        BoxPart::Reflect(v);
        v("opening", opening);
        v("boxColliders", boxColliders);
        v("touchColliders", touchColliders);
        v("wrongFeedback", wrongFeedback);
        v("strapOpenSfx", strapOpenSfx);
        v("shape", shape);
    }

    void SetInteractable(bool interactable) override;
    void SetMaterials(ItemGroupDefinition*) override {}
    bool CanFold() override { return !HasHoldingSides(); }
    void DoHoldMove(float) override {}
    void OnGettingCovered(BoxSideBase*) override {}
    bool TapWouldSucceed() override { return state == State::Standard && CanFold(); }
    bool IsTapTarget(const Engine::Collider& collider) const override;

    bool HasHoldingSides() { return GetNrOfHoldingSides() > 0; }
    int GetNrOfHoldingSides() { return static_cast<int>(GetHoldingParts().size()); }
    std::vector<BoxPart*> GetHoldingParts();

    Engine::BoxCollider* Opening() const { return opening.Get(); }
    MultiCollider* TouchGroup() const { return touchColliders.Get(); }
    Engine::GameObject* Shape() const { return shape.Get(); }
    Engine::Rigidbody* Body() const { return body.Get(); }
    bool HasCollidedWithFloor() const { return hasCollidedWithFloor; }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool OnTap(const Engine::Vector3& tapPosition, Engine::Collider* tapCollider) override;

private:
    void Fold();
    void SpringOff();
    void OnBodyCollision(const Engine::Collision& collision);
    Engine::Routine ShrinkCo();
    static void SetObjectsActive(const MultiCollider* colliders, bool active);

    Engine::Ref<Engine::BoxCollider> opening;
    Engine::Ref<MultiCollider> boxColliders;
    Engine::Ref<MultiCollider> touchColliders;
    Engine::Ref<Engine::FeedbackPlayer> wrongFeedback;
    Engine::Ref<AudioSfx> strapOpenSfx;
    Engine::Ref<Engine::GameObject> shape;
    Engine::Ref<Engine::Rigidbody> body;
    std::array<Engine::Collider*, 20> overlapHits{};
    bool hasCollidedWithFloor = false;
};

} // namespace Zarel
