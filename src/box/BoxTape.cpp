#include "box/BoxTape.h"

#include "box/Box.h"
#include "flow/LevelLink.h"
#include "framework/BoxColliderExtensions.h"
#include "framework/Layers.h"
#include "framework/PhysicsHelper.h"
#include "platform/audio/Audio.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BoxTape)

void BoxTape::Awake() {
    MarkAsGlue();
    collider = GetComponentInChildren<Engine::BoxCollider>();
    touchCollider = GetComponentInChildren<Engine::MeshCollider>();
    if (!collider)
        Engine::Log::Error("BoxTape " + gameObject()->Name() + ": no BoxCollider to glue with");
}

void BoxTape::Start() {
    FindGluedParts();
    if (collider) collider->SetEnabled(true);
}

// The parts the tape was laid on: overlapped by the tape itself, lying under it and
// facing the same way.
void BoxTape::FindGluedParts() {
    gluedParts.clear();
    if (!collider) return;
    const Base::Box box = Base::BoxColliderExtensions::GetWorldBox(*collider);
    const Engine::Transform* frame = collider->transform();
    const int count = Base::PhysicsHelper::OverlapBoxNonAlloc(
        box, overlapHits, Base::LayerMaskExtensions::Mask(Base::Layers::BoxSide));
    for (int i = 0; i < count; ++i) {
        Engine::Collider* hit = overlapHits[static_cast<std::size_t>(i)];
        BoxPart* part = PartProbe::OwnerOf(hit);
        if (!part || part == this) continue;
        const bool under = frame->InverseTransformPoint(hit->transform()->Position()).z > -0.01f;
        if (under && glm::dot(hit->transform()->Forward(), frame->Forward()) > 0.98f)
            gluedParts.push_back(part);
    }
}

bool BoxTape::OnlyGlues(const BoxPart* part) const {
    return gluedParts.size() == 1 && gluedParts.front() == part;
}

std::vector<BoxPart*> BoxTape::GetHoldingParts() {
    std::vector<BoxPart*> holding;
    if (!collider) return holding;
    PartProbe::ForEachHit(*collider, this, overlapHits, [&](const ProbeHit& hit) {
        if (!hit.part->HasGlue() && hit.d > 0.98f && hit.z < -0.01f) holding.push_back(hit.part);
    });
    return holding;
}

std::vector<BoxPart*> BoxTape::GetGlueParts() {
    std::vector<BoxPart*> gluing;
    if (!collider) return gluing;
    PartProbe::ForEachHit(*collider, this, overlapHits, [&](const ProbeHit& hit) {
        if (hit.part->HasGlue() && hit.d > 0.98f && hit.z < 0) gluing.push_back(hit.part);
    });
    return gluing;
}

void BoxTape::SetInteractable(bool interactable) {
    BoxPart::SetInteractable(interactable);
    if (interactable) CreateSelectable(true);
    SetSelectableEnabled(interactable);
    if (touchCollider) touchCollider->SetEnabled(interactable);
}

bool BoxTape::OnTap(const Engine::Vector3& tapPosition, Engine::Collider*) {
    if (!CanFold()) {
        DoBoxFail(tapPosition,
                  collider ? -collider->transform()->Forward() : -transform()->Forward());
        PlayWrongFeedback(wrongFeedback.Get());
        return false;
    }
    state = State::Folded;
    SetSelectableEnabled(false);
    if (touchCollider) touchCollider->SetEnabled(false);
    Peel();
    return true;
}

// Off the box along its length, letting go of the flaps three quarters of the way,
// then away from the box and out of sight.
void BoxTape::Peel() {
    if (Box* box = GetComponentInParent<Box>()) transform()->SetParent(box->transform(), true);
    Engine::Haptics::Play(Engine::HapticPreset::LightImpact);
    RaiseFoldStarted();
    Engine::Audio::Play("TapeStart");
    const float length =
        collider ? 2 * Base::BoxColliderExtensions::GetWorldBox(*collider).halfExtents.y : 0;
    const float seconds = length / PeelSpeed;
    const Engine::Vector3 away =
        -FlyDistance * (collider ? collider->transform()->Forward() : transform()->Forward());
    peel =
        Engine::Tweens::Sequence()
            .InsertCallback(GlueLetGo * seconds, [this] { LetGo(); })
            .AppendInterval(seconds)
            .AppendCallback([this] {
                if (LevelLink* link = LevelLink::Current()) link->SetAsRemovedPart(*this);
            })
            .Append(
                Engine::Tweens::Move(transform(), away, FlySeconds).SetEase(Engine::Ease::OutSine))
            .SetLink(Life())
            .OnComplete([this] { gameObject()->SetActive(false); });
}

void BoxTape::LetGo() {
    if (collider) collider->SetEnabled(false);
}

void BoxTape::OnGettingCovered(BoxSideBase*) {
    if (touchCollider) touchCollider->SetEnabled(false);
    LetGo();
}

void BoxTape::OnOtherPartFolded(BoxPart* part) {
    if (!OnlyGlues(part)) return;
    if (touchCollider) touchCollider->SetEnabled(false);
    LetGo();
}

} // namespace Zarel
