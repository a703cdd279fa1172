/*
 * Glues the flaps under a strip and peels the strip off when it is tapped. Start records which
 * parts lie below, while each tap attempt probes afresh for parts above. The enabled flag of the
 * box collider is the glue itself: it goes off late in the peel, when a side covers the tape, or
 * when the single flap it glues folds. RipCo builds one tween sequence that carries the tape from
 * the tap to its deactivation.
 */
#include "box/BoxTape.h"

#include "box/Box.h"
#include "box/StripBend.h"
#include "data/ItemGroupDefinition.h"
#include "flow/LevelLink.h"
#include "framework/BoxColliderExtensions.h"
#include "framework/Layers.h"
#include "framework/PhysicsHelper.h"
#include "platform/audio/Audio.h"
#include "platform/deform/ModifierHost.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BoxTape)

namespace {
constexpr float PeelOvershoot = 0.2f; // the gizmo ends this far past the tape's origin
constexpr int UpdatesPerSound = 4;
constexpr float SemitonesPerSound = -0.2f;
} // namespace

void BoxTape::Awake() {
    MarkAsGlue();
    collider = GetComponentInChildren<Engine::BoxCollider>();
    touchCollider = GetComponentInChildren<Engine::MeshCollider>();
    // Without this collider the tape keeps running but binds nothing: Glues is false and the lists
    // of glued, holding and gluing parts stay empty.
    if (!collider)
        Engine::Log::Error("BoxTape " + gameObject()->Name() + ": no BoxCollider to glue with");
}

void BoxTape::OnEnable() {
    if (BoxPartEvent* channel = FoldStartedChannel())
        channel->AddListener(
            Engine::Delegate<Engine::Ref<BoxPart>>::Bind(this, &BoxTape::OnFoldStarted));
}

void BoxTape::OnDisable() {
    // The delegate must name the same object and method as in OnEnable for the listener to be
    // matched.
    if (BoxPartEvent* channel = FoldStartedChannel())
        channel->RemoveListener(
            Engine::Delegate<Engine::Ref<BoxPart>>::Bind(this, &BoxTape::OnFoldStarted));
}

void BoxTape::Start() {
    // Whatever the collider's authored state, the glue is on when Start ends, with gluedParts
    // already filled.
    FindGluedParts();
    if (collider) collider->SetEnabled(true);
}

// The parts the tape was laid on: overlapped by the tape itself, lying under it and
// facing the same way.
void BoxTape::FindGluedParts() {
    // The list is a snapshot taken at Start; later folds do not refresh it.
    gluedParts.clear();
    if (!collider) return;
    const Base::Box box = Base::BoxColliderExtensions::GetWorldBox(*collider);
    const Engine::Transform* frame = collider->transform();
    const int count = Base::PhysicsHelper::OverlapBoxNonAlloc(
        box, overlapHits, Base::LayerMaskExtensions::Mask(Base::Layers::BoxSide));
    // Entries of overlapHits from count onward may be left over and must not be read.
    for (int i = 0; i < count; ++i) {
        Engine::Collider* hit = overlapHits[static_cast<std::size_t>(i)];
        BoxPart* part = PartProbe::OwnerOf(hit);
        if (!part || part == this) continue;
        // The tape's forward points into the box, so a part beneath has positive z. The margin
        // admits parts level with the tape: -0.005 passes, -0.05 does not. The 0.98 below allows a
        // tilt of about 11 degrees.
        const bool under = frame->InverseTransformPoint(hit->transform()->Position()).z > -0.01f;
        if (under && glm::dot(hit->transform()->Forward(), frame->Forward()) > 0.98f)
            gluedParts.push_back(part);
    }
}

bool BoxTape::OnlyGlues(const BoxPart* part) const {
    return gluedParts.size() == 1 && gluedParts.front() == part;
}

bool BoxTape::Glues() const {
    return collider && collider->Enabled();
}

std::vector<BoxPart*> BoxTape::GetHoldingParts() {
    std::vector<BoxPart*> holding;
    if (!collider) return holding;
    PartProbe::ForEachHit(*collider, this, probeHits, [&](const ProbeHit& hit) {
        if (!hit.part->HasGlue() && hit.d > 0.98f && hit.z < -0.01f) holding.push_back(hit.part);
    });
    return holding;
}

std::vector<BoxPart*> BoxTape::GetGlueParts() {
    std::vector<BoxPart*> gluing;
    if (!collider) return gluing;
    PartProbe::ForEachHit(*collider, this, probeHits, [&](const ProbeHit& hit) {
        // For glue any negative z counts, while GetHoldingParts asks for less than -0.01: a strip
        // at -0.004 blocks this tape, a flap at -0.004 does not.
        if (hit.part->HasGlue() && hit.d > 0.98f && hit.z < 0) gluing.push_back(hit.part);
    });
    return gluing;
}

Engine::MeshRenderer* BoxTape::FirstRenderer() const {
    return GetComponentInChildren<Engine::MeshRenderer>(true);
}

void BoxTape::SetMaterials(ItemGroupDefinition* group) {
    Engine::MeshRenderer* renderer = FirstRenderer();
    if (!group || !renderer || !group->GetTapeMaterial()) return;
    const Engine::Material* current = renderer->SharedMaterial();
    // Once replaced, a material with another name no longer matches, so a later group leaves it in
    // place.
    if (current && current->Name() == BasicMaterial)
        renderer->SetSharedMaterial(group->GetTapeMaterial());
}

void BoxTape::SetInteractable(bool interactable) {
    BoxPart::SetInteractable(interactable);
    if (interactable) CreateSelectable(true);
    SetSelectableEnabled(interactable);
    if (touchCollider) touchCollider->SetEnabled(interactable);
}

bool BoxTape::OnTap(const Engine::Vector3& tapPosition, Engine::Collider*) {
    // A refusal leaves the state untouched, so the tape can be tapped again once the parts above
    // are gone.
    if (!CanFold()) {
        DoBoxFail(tapPosition,
                  collider ? -collider->transform()->Forward() : -transform()->Forward());
        PlayWrongFeedback(wrongFeedback.Get());
        return false;
    }
    // Input is shut off at once, because this method does not look at the state itself and a
    // second tap would start a second peel.
    state = State::Folded;
    SetSelectableEnabled(false);
    if (touchCollider) touchCollider->SetEnabled(false);
    // Set before the routine starts, so IsMoving holds from the tap on.
    peeling = true;
    StartRoutine(RipCo());
    return true;
}

float BoxTape::Length() const {
    return collider ? 2 * Base::BoxColliderExtensions::GetWorldBox(*collider).halfExtents.y : 0;
}

// The peel: the bend's gizmo runs the tape's length while the curl rises to its full
// angle, so the strip lifts off from its far end; the glue lets go three quarters of
// the way; then the tape goes to the removed parts and flies out of sight.
Engine::Routine BoxTape::RipCo() {
    // Under the box's root the strip no longer follows its flap, which may fold as soon as the
    // glue lets go.
    if (Box* box = GetComponentInParent<Box>()) transform()->SetParent(box->transform(), true);
    Engine::Haptics::Play(Engine::HapticPreset::LightImpact);
    RaiseFoldStarted();
    Engine::Audio::Play("TapeStart");
    if (LevelLink* link = LevelLink::Current()) link->CutCamera("RipCam");
    const StripBend strip = StripBend::AddTo(*gameObject(), -90);
    bend = strip.bend;
    co_await Engine::EndOfFrame();

    strip.host->CollectMeshes();
    const float length = Length();
    // A tape of length 3 peels in 1.6 seconds: the curl reaches its full angle after 0.2, and the
    // glue lets go at 1.2.
    const float seconds = length / PeelSpeed;
    const Engine::Vector3 away = -FlyDistance * transform()->Forward();
    // The setters hold a handle rather than this tape's field, and do nothing once the bend is
    // gone.
    Engine::Ref<Engine::BendModifier> peelBend = bend;
    const auto setGizmo = [peelBend](Engine::Vector3 p) {
        if (peelBend) peelBend->SetGizmoPosition(p);
    };
    const auto setAngle = [peelBend](float a) {
        if (peelBend) peelBend->SetAngle(a);
    };
    // For length 3 the gizmo runs from -3 to 0.2. At three quarters of the time it stands at -0.6,
    // so most of the strip is up before the flaps are released.
    auto gizmo = Engine::Tweens::Value<Engine::Vector3>({0, -length, 0}, {0, PeelOvershoot, 0},
                                                        seconds, setGizmo)
                     .SetEase(Engine::Ease::Linear)
                     .OnUpdate([this] { OnPeelUpdate(); })
                     .OnComplete([] { Engine::Haptics::Play(Engine::HapticPreset::HeavyImpact); });
    auto angle = Engine::Tweens::Value<float>(0, RipAngle, AngleSeconds, setAngle)
                     .SetEase(Engine::Ease::Linear);
    // Append runs steps one after another and Join starts the curl together with the gizmo. The
    // hand-over callback thus follows the whole peel, and peeling ends before the flight. The link
    // to Life ties the callbacks, which capture this, to the tape's lifetime.
    peel =
        Engine::Tweens::Sequence()
            .Append(gizmo)
            .Join(angle)
            .InsertCallback(GlueLetGo * seconds, [this] { LetGo(); })
            .AppendCallback([this] {
                peeling = false;
                if (LevelLink* link = LevelLink::Current()) link->SetAsRemovedPart(*this);
            })
            .Append(
                Engine::Tweens::Move(transform(), away, FlySeconds).SetEase(Engine::Ease::OutSine))
            .SetLink(Life())
            .OnComplete([this] { gameObject()->SetActive(false); });
}

// While the strip still lies on the box, a sound every few frames, each a little lower.
void BoxTape::OnPeelUpdate() {
    if (!bend || bend->GizmoPosition().y >= 0) return;
    // Sounds fall on updates 4, 8, 12 and so on, with pitch offsets -0.2, -0.4 and -0.6.
    if (++peelUpdates % UpdatesPerSound != 0) return;
    ++tapeSounds;
    Engine::Audio::Play("Tape", SemitonesPerSound * static_cast<float>(tapeSounds));
}

void BoxTape::LetGo() {
    // Disabling the collider is the whole release; gluedParts keeps its entries, so ask Glues
    // whether they are still bound.
    if (collider) collider->SetEnabled(false);
}

void BoxTape::OnGettingCovered(BoxSideBase*) {
    // A covered tape can be neither tapped nor hold its flaps, though its state stays as it was.
    if (touchCollider) touchCollider->SetEnabled(false);
    LetGo();
}

void BoxTape::OnFoldStarted(Engine::Ref<BoxPart> part) {
    // The self check keeps the tape from reacting to its own fold announcement.
    if (part && part.Get() != this) OnOtherPartFolded(part.Get());
}

void BoxTape::OnOtherPartFolded(BoxPart* part) {
    // A tape across two flaps ignores the fold of one of them and keeps its glue.
    if (!OnlyGlues(part)) return;
    if (touchCollider) touchCollider->SetEnabled(false);
    LetGo();
}

} // namespace Zarel
