/*
 * Runs a rope that holds the box until one tap cuts it. Setup pins the rope to the part, and until
 * the cut each frame corrects the drawn thickness for scale. A tap flips the state first, which
 * ends that correction and refuses further taps, then unpins the rope and starts a routine that
 * flings the ends, shortens the rope frame by frame and destroys its object.
 */
#include "box/BoxPartRope.h"

#include "platform/graphics/MeshRenderer.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/physics/Rope.h"
#include "platform/physics/RopeAttachment.h"
#include "platform/physics/RopeCursor.h"
#include "platform/physics/RopeExtrudedRenderer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "presentation/AudioSfx.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BoxPartRope)

// Every control point of the rope is pinned to the part, so the rope turns with the box.
void BoxPartRope::Awake() {
    MarkAsGlue();
    MarkAllDirections();
    rope = GetComponentInChildren<Engine::Rope>(true);
    if (!rope || !collider) {
        Engine::Log::Error("BoxPartRope " + gameObject()->Name() + ": no rope or glue collider");
        // Leaving here keeps ropeRenderer empty, so Update does nothing, while a tap still folds
        // the part and announces it.
        return;
    }
    ropeRenderer = rope->GetComponent<Engine::RopeExtrudedRenderer>();
    if (ropeRenderer) ropeThicknessStd = ropeRenderer->ThicknessScale();
    if (auto* look = collider->GetComponent<Engine::MeshRenderer>()) look->SetEnabled(false);
    for (int group = 0; group < rope->BlueprintGroupCount(); ++group) {
        auto* attachment = rope->gameObject()->AddComponent<Engine::RopeAttachment>();
        attachment->SetTarget(transform());
        attachment->SetParticleGroup(group);
    }
}

void BoxPartRope::Update() {
    if (state != State::Standard || !rope || !ropeRenderer) return;
    const float scale = rope->transform()->LossyScale().x;
    // Dividing by the world scale keeps the drawn thickness steady when the box is scaled: at
    // scale 2 a standard of 1 becomes 0.5. A scale near zero is skipped, since it cannot be
    // divided by.
    if (scale > 1e-6f) ropeRenderer->SetThicknessScale(ropeThicknessStd / scale);
}

void BoxPartRope::SetInteractable(bool interactable) {
    BoxPart::SetInteractable(interactable);
    CreateSelectable(true);
}

bool BoxPartRope::OnTap(const Engine::Vector3&, Engine::Collider*) {
    if (state != State::Standard) return false;
    if (knot) knot->gameObject()->SetActive(false);
    state = State::Folded;
    SetSelectableEnabled(false);
    if (collider) collider->SetEnabled(false);
    // The pins must go before the routine flings the ends, or they would hold the rope to the
    // part.
    ReleaseAttachments();
    StartRoutine(CutCo());
    return true;
}

void BoxPartRope::ReleaseAttachments() {
    if (!rope) return;
    for (Engine::RopeAttachment* attachment :
         rope->gameObject()->GetComponents<Engine::RopeAttachment>())
        attachment->SetEnabled(false);
}

Engine::Routine BoxPartRope::CutCo() {
    Engine::Haptics::Play(Engine::HapticPreset::LightImpact);
    RaiseFoldStarted();
    if (sfx) sfx->Play();
    if (!rope) co_return;
    rope->SetStretchingScale(CutStretch);
    if (rope->ElementCount() > 0) {
        rope->SetParticleVelocity(rope->GetElement(0).first, FirstEndFling);
        rope->SetParticleVelocity(rope->GetElement(rope->ElementCount() - 1).second, LastEndFling);
    }
    auto* cursor = rope->gameObject()->AddComponent<Engine::RopeCursor>();
    cursor->SetCursorMu(0.5f);
    cursor->SetSourceMu(0);
    co_await Engine::WaitSeconds(ReelDelay);
    // The rope may be destroyed during a wait, so the handle is tested again before each pass.
    for (int frame = 0; rope; ++frame) {
        // A rest length of 5 at stretch 0.9 counts as 4.5, so reeling goes on; both factors shrink
        // each frame until the product is 2 or less.
        if (rope->RestLength() * rope->StretchingScale() <= VanishLength) {
            Engine::Runtime::Current().Destroy(rope->gameObject());
            co_return;
        }
        cursor->SetDirection(frame % 2 == 0);
        cursor->ChangeLength(rope->RestLength() -
                             ReelSpeed * Engine::Runtime::Current().GetTime().DeltaTime());
        rope->SetStretchingScale(rope->StretchingScale() * ReelStretch);
        co_await Engine::NextFrame();
    }
}

} // namespace Zarel
