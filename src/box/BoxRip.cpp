#include "box/BoxRip.h"

#include "box/Box.h"
#include "box/StripBend.h"
#include "flow/LevelLink.h"
#include "framework/BoxColliderExtensions.h"
#include "platform/audio/Audio.h"
#include "platform/deform/ModifierHost.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/touch/SelectableByFinger.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BoxRip)

namespace {
constexpr float StartFrom = 0.22f; // the gizmo starts this far beyond the far end
constexpr float StartTo = 0.24f;   // and the first curl reaches this far into it
constexpr float TearOvershoot = 0.2f;
constexpr float TearInterval = 0.01f;
constexpr float CameraYaw = 25;
constexpr int UpdatesPerSound = 4;
constexpr float SemitonesPerSound = 0.5f;
} // namespace

void BoxRip::Awake() {
    MarkAsGlue();
    const Engine::Transform* parent = transform()->Parent();
    isRoot = !parent || !parent->gameObject()->GetComponentInParent<BoxRip>();
    if (isRoot) CreateSelectable(false);
    collider = GetComponentInChildren<Engine::BoxCollider>();
    if (!collider)
        Engine::Log::Error("BoxRip " + gameObject()->Name() + ": no BoxCollider to glue with");
    CollectSegments();
}

// Inner segments are never tapped on their own: their selectables go.
void BoxRip::CollectSegments() {
    std::vector<BoxRip*> segments = GetComponentsInChildren<BoxRip>(true);
    for (BoxRip* segment : segments)
        if (segment != this)
            if (auto* own = segment->GetComponent<Engine::SelectableByFinger>())
                Engine::Runtime::Current().Destroy(own);
    const Engine::Transform* frame = transform();
    std::stable_sort(segments.begin(), segments.end(), [frame](BoxRip* a, BoxRip* b) {
        return frame->InverseTransformPoint(a->transform()->Position()).y <
               frame->InverseTransformPoint(b->transform()->Position()).y;
    });
    ripChildren.assign(segments.begin(), segments.end());
}

// Parts lying on any segment, facing the same way on its outer side, or any part that
// holds in all directions. A tape on the strip holds it like a flap would.
std::vector<BoxPart*> BoxRip::GetHoldingParts() {
    std::vector<BoxPart*> holding;
    for (const Engine::Ref<BoxRip>& segment : ripChildren) {
        if (!segment || !segment->collider) continue;
        PartProbe::ForEachHit(*segment->collider, this, probeHits, [&](const ProbeHit& hit) {
            if (hit.part->AllDirections() || (hit.d > 0.98f && hit.z < -0.01f))
                holding.push_back(hit.part);
        });
    }
    return holding;
}

void BoxRip::SetMaterials(ItemGroupDefinition* group) {
    for (Engine::MeshRenderer* renderer : GetComponentsInChildren<Engine::MeshRenderer>(true))
        BoxPart::SetMaterials(renderer, group);
}

void BoxRip::SetInteractable(bool interactable) {
    BoxPart::SetInteractable(interactable);
    SetSelectableEnabled(interactable);
}

bool BoxRip::OnTap(const Engine::Vector3& tapPosition, Engine::Collider*) {
    if (!CanFold()) {
        DoBoxFail(tapPosition,
                  collider ? -collider->transform()->Forward() : -transform()->Forward());
        for (const Engine::Ref<BoxRip>& segment : ripChildren)
            if (segment) segment->PlayWrong();
        PlayWrong();
        return false;
    }
    state = State::Folded;
    SetSelectableEnabled(false);
    for (const Engine::Ref<BoxRip>& segment : ripChildren)
        if (segment && segment->collider) segment->collider->SetEnabled(false);
    tearing = true;
    StartRoutine(RipCo());
    return true;
}

// The camera's pose for the tear: looking along the strip (along its facing when it
// stands upright), turned a little about world up.
void BoxRip::WriteRipTarget() {
    if (!ripTarget) return;
    const bool upright = glm::dot(transform()->Up(), Engine::Up) > 0.98f;
    const Engine::Vector3 facing = upright ? transform()->Forward() : transform()->Up();
    const Engine::Vector3 look = Engine::QuatFromEuler({0, CameraYaw, 0}) * facing;
    ripTarget->SetValue(
        Base::PositionAndRotation({0, 0, 0}, Engine::LookRotation(look, Engine::Up)));
}

// The tear: a short start curls the far end up to the full angle while the camera
// zooms in; then the curl runs the strip's length to the root as the camera zooms
// back out; the strip goes to the removed parts and flies off in its bend's direction.
Engine::Routine BoxRip::RipCo() {
    RaiseFoldStarted();
    if (Box* box = GetComponentInParent<Box>()) transform()->SetParent(box->transform(), true);
    Engine::Audio::Play("RipStart");
    WriteRipTarget();
    if (LevelLink* link = LevelLink::Current()) link->CutCamera("RipCam");
    const StripBend strip = StripBend::AddTo(*gameObject(), bendDirection);
    bend = strip.bend;
    co_await Engine::EndOfFrame();

    strip.host->CollectMeshes();
    const float n = static_cast<float>(ripChildren.size());
    const float mainSeconds = n * SecondsPerSegment;
    Engine::Ref<Engine::BendModifier> tearBend = bend;
    const auto setGizmo = [tearBend](Engine::Vector3 p) {
        if (tearBend) tearBend->SetGizmoPosition(p);
    };
    const auto setAngle = [tearBend](float a) {
        if (tearBend) tearBend->SetAngle(a);
    };
    const Engine::Vector3 startFrom{0, -(n + StartFrom), 0}, startTo{0, -(n - StartTo), 0};
    Engine::Ref<Base::FloatValue> zoomIn = ripZoomIn, zoomOut = ripZoomOut;
    tear = Engine::Tweens::Sequence()
               .AppendCallback([zoomIn] {
                   if (zoomIn) zoomIn->SetValue(ZoomInSeconds);
               })
               .Append(Engine::Tweens::Value<Engine::Vector3>(startFrom, startTo, StartSeconds,
                                                              setGizmo)
                           .SetEase(Engine::Ease::OutQuad))
               .Join(Engine::Tweens::Value<float>(0, RipAngle, StartSeconds, setAngle)
                         .SetEase(Engine::Ease::Linear))
               .AppendInterval(TearInterval)
               .AppendCallback([zoomOut, mainSeconds] {
                   if (zoomOut) zoomOut->SetValue(mainSeconds);
               })
               .Append(Engine::Tweens::Value<Engine::Vector3>(startTo, {0, TearOvershoot, 0},
                                                              mainSeconds, setGizmo)
                           .SetEase(Engine::Ease::Linear)
                           .OnUpdate([this] { OnTearUpdate(); }))
               .AppendCallback([this] {
                   tearing = false;
                   if (LevelLink* link = LevelLink::Current()) link->SetAsRemovedPart(*this);
               })
               .Append(Engine::Tweens::Move(transform(), FlyDistance * FlyDirection(), FlySeconds)
                           .SetEase(Engine::Ease::OutSine))
               .SetLink(Life())
               .OnComplete([this] { gameObject()->SetActive(false); });
}

// While the strip still lies on the box, a tick every few frames, each a little higher.
void BoxRip::OnTearUpdate() {
    if (!bend || bend->GizmoPosition().y >= 0) return;
    if (++tearUpdates % UpdatesPerSound != 0) return;
    ++ripSounds;
    Engine::Haptics::Play(Engine::HapticPreset::LightImpact);
    Engine::Audio::Play("Rip", SemitonesPerSound * static_cast<float>(ripSounds));
}

// The bend's direction turned into the strip's plane, in world space.
Engine::Vector3 BoxRip::FlyDirection() const {
    const Engine::Vector3 local =
        Engine::QuatFromEuler({0, bendDirection, 0}) * Engine::Vector3(-1, 0, 0);
    const Engine::Vector3 world = transform()->TransformDirection(local);
    return glm::length(world) > 1e-5f ? glm::normalize(world) : Engine::Vector3(0);
}

} // namespace Zarel
