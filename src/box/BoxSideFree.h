#pragma once

#include "box/BoxSideBase.h"
#include "platform/routine/Routine.h"

namespace Zarel {

// A loose insert: a piece of cardboard lying in the box. Once nothing holds it, a tap
// throws it out of the box. It is not a child of the flap it was authored under (it
// never keeps that flap from folding), but it holds the flaps under it until it flies.
class BoxSideFree : public BoxSideBase {
    ENGINE_TYPE(BoxSideFree)
public:
    static constexpr float ThrowSpeed = 15;
    static constexpr float ThrowLift = 0.38f;
    static constexpr float ThrowDrag = 7;
    static constexpr float DragSeconds = 0.34f;

    template <class V> void Reflect(V& v) { BoxSideBase::Reflect(v); }

    void SetMaterials(ItemGroupDefinition* group) override;
    void SetInteractable(bool interactable) override;
    void DoHoldMove(float) override {}
    void OnGettingCovered(BoxSideBase*) override {}
    bool TapWouldSucceed() override { return state == State::Standard && CanFold(); }

    Engine::MeshCollider* TouchCollider() const { return touchCollider.Get(); }

protected:
    void Start() override;
    bool OnTap(const Engine::Vector3& tapPosition, Engine::Collider* tapCollider) override;

private:
    Engine::Routine MoveUnderBoxCo();
    bool TryFold(const Engine::Vector3& tapPosition);
    void Throw();

    Engine::Ref<Engine::MeshCollider> touchCollider;
};

} // namespace Zarel
