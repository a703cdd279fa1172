#include "box/BoxPart.h"

#include "box/Box.h"
#include "box/TapTutorialPositionHint.h"
#include "data/ItemGroupDefinition.h"
#include "data/ZarelConfig.h"
#include "flow/LevelLink.h"
#include "framework/Layers.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/touch/TouchSystem.h"

namespace Zarel {

namespace {
constexpr float TapRayLength = 40;
}

// Whatever the flag, the hints on the part's direct children learn that the part is in
// play; the parts that take taps then switch their own touch targets.
void BoxPart::SetInteractable(bool) {
    for (Engine::Transform* child : transform()->Children())
        if (auto* hint = child->gameObject()->GetComponent<TapTutorialPositionHint>())
            hint->OnPartActivated();
}

void BoxPart::CreateSelectable(bool selectableEnabled) {
    if (selectable) return;
    // A part may carry its selectable in its template (a rip strip's root); else it gets one.
    selectable = GetComponent<Engine::SelectableByFinger>();
    if (!selectable) selectable = gameObject()->AddComponent<Engine::SelectableByFinger>();
    selectable->onSelected.AddListener(this, &BoxPart::OnFingerDown);
    selectable->onDeselected.AddListener(this, &BoxPart::OnDeselect);
    selectable->SetEnabled(selectableEnabled);
}

void BoxPart::SetSelectableEnabled(bool selectableEnabled) {
    if (selectable) selectable->SetEnabled(selectableEnabled);
}

void BoxPart::OnSelected() {
    OnFingerDown();
}

// A tap is the release of a finger that went down on the part quickly and without
// moving; a drag that started on the part is no tap and spends no move.
void BoxPart::OnDeselect() {
    for (Engine::Finger* finger : Engine::TouchSystem::Current().Fingers()) {
        if (!finger->Tap()) continue;
        HandleTapRay(finger->GetRay());
        return;
    }
}

void BoxPart::HandleTapRay(const Engine::Ray& ray) {
    Engine::RaycastHit hit;
    const bool hitSomething = Engine::Physics::Raycast(
        ray, hit, TapRayLength, Base::LayerMaskExtensions::Mask(Base::Layers::BoxPartTouch));
    const bool success =
        OnTap(hitSomething ? hit.point : Engine::Vector3(0), hitSomething ? hit.collider : nullptr);
    if (onMove) onMove->SetValue(true);
    if (LevelLink* link = LevelLink::Current()) link->RegisterTap(success);
}

void BoxPart::RaiseFoldStarted() {
    if (onFoldStarted) onFoldStarted->SetValue(Engine::Ref<BoxPart>(this));
}

Box* BoxPart::OwningBox() const {
    if (const Box* known = owningBox.Get())
        for (const Engine::Transform* t = transform(); t; t = t->Parent())
            if (t == known->transform()) return owningBox.Get();
    owningBox = GetComponentInParent<Box>();
    return owningBox.Get();
}

void BoxPart::DoBoxFail(const Engine::Vector3& tapPosition, const Engine::Vector3& normal) {
    if (Box* box = OwningBox())
        box->Fail(tapPosition, normal);
    else
        Engine::Log::Error("BoxPart " + gameObject()->Name() +
                           ": no Box among its ancestors to shake");
}

void BoxPart::PlayWrongFeedback(Engine::FeedbackPlayer* feedback) {
    const ZarelConfig* config = ZarelConfig::Game();
    if (feedback && config && config->wrongBlink) feedback->PlayFeedbacks();
}

void BoxPart::SetMaterials(Engine::MeshRenderer* renderer, ItemGroupDefinition* group) {
    if (!renderer || !group) return;
    std::vector<Engine::Material*> materials = renderer->SharedMaterials();
    for (Engine::Material*& material : materials)
        if (material) material = group->GetGroupMaterial(*material);
    renderer->SetSharedMaterials(materials);
}

} // namespace Zarel
