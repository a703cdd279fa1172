#pragma once

#include "box/BoxPart.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Ref.h"

namespace Engine {
class Rope;
class RopeCursor;
class RopeExtrudedRenderer;
class Transform;
} // namespace Engine

namespace Zarel {

class AudioSfx;

// A rope tied around the box: it glues every flap its collider overlaps, whatever their
// facing, and can always be cut. The cut lets go of the box, flings the rope's two ends
// up and away and reels it in until it is short enough to vanish.
class BoxPartRope : public BoxPart {
    ENGINE_TYPE(BoxPartRope)
public:
    static constexpr float CutStretch = 0.9f;
    static constexpr float ReelDelay = 0.8f;
    static constexpr float ReelSpeed = 2.7f;    // rest length reeled in per second
    static constexpr float ReelStretch = 0.97f; // stretching scale kept each frame
    static constexpr float VanishLength = 2;    // stretched length at which it goes
    static constexpr Engine::Vector3 FirstEndFling{40, 75, 0};
    static constexpr Engine::Vector3 LastEndFling{-40, 75, 0};

    template <class V> void Reflect(V& v) {
        BoxPart::Reflect(v);
        v("knot", knot);
        v("collider", collider);
        v("sfx", sfx);
    }

    void SetInteractable(bool interactable) override;
    void SetMaterials(ItemGroupDefinition*) override {}
    bool CanFold() override { return true; }
    void DoHoldMove(float) override {}
    void OnGettingCovered(BoxSideBase*) override {}
    bool TapWouldSucceed() override { return state == State::Standard; }

    Engine::Rope* TheRope() const { return rope.Get(); }
    Engine::BoxCollider* GlueCollider() const { return collider.Get(); }

protected:
    void Awake() override;
    void Update() override;
    bool OnTap(const Engine::Vector3& tapPosition, Engine::Collider* tapCollider) override;

private:
    Engine::Routine CutCo();
    void ReleaseAttachments();

    Engine::Ref<Engine::Transform> knot;
    Engine::Ref<Engine::BoxCollider> collider;
    Engine::Ref<AudioSfx> sfx;
    Engine::Ref<Engine::Rope> rope;
    Engine::Ref<Engine::RopeExtrudedRenderer> ropeRenderer;
    float ropeThicknessStd = 1;
};

} // namespace Zarel
