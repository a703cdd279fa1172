/*
 * Keeps waiting boxes in a row of holder objects, front at index 0, and slides the whole row in
 * and out along z. A new box is wrapped in a holder and appended; taking the front one drops its
 * holder and lowers the index of those behind. Their transforms stay put until TweenContent or
 * SetQueuePositions moves them to the pose GetSlotPrs gives for the new index. Awake has to run
 * first, since it collects the guides and the resting position that the slides return to.
 */
#include "level/BoxQueue.h"

#include "box/Box.h"
#include "box/BoxDB.h"
#include "data/Variables.h"
#include "framework/UiManager.h"
#include "level/BoxQueueSlot.h"
#include "platform/assets/ObjectTree.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/tween/TransformTweens.h"
#include "ui/IngamePanel.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BoxQueue)

void BoxQueue::Awake() {
    // The pose at this moment becomes the on position for SetOn, TweenOn and OnFraction, so the
    // queue must not already be slid away here.
    stdPosition = transform()->Position();
    guides.clear();
    if (guidesHat)
        for (Engine::Transform* guide : guidesHat->Children())
            guides.emplace_back(guide);
}

// The in-game panel's top gradient fades with the queue: visible when it is on,
// gone when it is off.
void BoxQueue::Update() {
    if (!Base::UiManager::HasInstance()) return;
    IngamePanel* panel = nullptr;
    if (Base::UiManager::Instance()->TryGetCurrentPanel(panel))
        panel->SetTopGradientAlpha(OnFraction());
}

// With offZ 15 and a resting z of 5, a queue at z 10 gives (10 - 15) / (5 - 15) = 0.5. The signs
// cancel, so it works whichever side the off place lies on.
float BoxQueue::OnFraction() const {
    const float span = stdPosition.z - offZ;
    if (span == 0) return 0;
    return std::clamp((transform()->Position().z - offZ) / span, 0.0f, 1.0f);
}

void BoxQueue::Add(const std::vector<PuzzleDefinition>& puzzles) {
    BoxDB* boxDB = BoxDB::Game();
    if (!boxDB) Engine::Log::Error("BoxQueue: no box catalogue; the puzzles are not queued");
    for (const PuzzleDefinition& puzzle : puzzles) {
        Box* fab = boxDB ? boxDB->GetBoxFab(puzzle.box) : nullptr;
        if (!fab) continue;
        Box* box = Engine::Instantiate(*fab, transform());
        if (!box) continue;
        box->SetItemPart(puzzle.partId);
        AddBox(box, false);
    }
    // Lays out the whole row, because earlier slots may still stand where they were before a front
    // box was taken.
    SetQueuePositions();
}

BoxQueueSlot* BoxQueue::AddBox(Box* box, bool keepTransform) {
    Engine::GameObject* holder = Engine::GameObject::Create("BoxQueueSLot", transform());
    auto* slot = holder->AddComponent<BoxQueueSlot>();
    slots.emplace_back(slot);
    Engine::Transform* t = holder->transform();
    // The holder takes the box's world pose before SetBox resets the box's local pose; in the
    // other order the box would jump.
    if (keepTransform && box) {
        t->SetPositionAndRotation(box->transform()->Position(), box->transform()->Rotation());
        t->SetLocalScale(box->transform()->LossyScale());
    } else {
        // The new slot is already in the list, so its own index is Count() - 1.
        const Base::Prs layout = GetSlotPrs(Count() - 1);
        t->SetLocalPosition(layout.position);
        t->SetLocalRotation(layout.rotation);
        t->SetLocalScale(layout.scale);
    }
    slot->SetBox(box);
    return slot;
}

Box* BoxQueue::PeekNextBox() const {
    if (slots.empty() || !slots.front()) return nullptr;
    return slots.front()->Box();
}

Box* BoxQueue::GetNextBox() {
    if (slots.empty()) return nullptr;
    BoxQueueSlot* front = slots.front().Get();
    // The slots behind now have an index one lower but have not moved, so HasBoxInFirstSlot stays
    // false until the row is laid out or tweened.
    slots.erase(slots.begin());
    if (!front) return nullptr;
    Box* box = front->RemoveBox();
    // The box leaves the holder before the holder goes, or it would go with it.
    if (box) box->transform()->SetParent(transform(), true);
    Engine::Runtime::Current().Destroy(front->gameObject());
    return box;
}

bool BoxQueue::HasBoxInFirstSlot() const {
    if (slots.empty() || !slots.front()) return false;
    const Engine::Vector3 offset =
        slots.front()->transform()->LocalPosition() - GetSlotPrs(0).position;
    // This is a squared length: 1e-10 means the slot is within 0.00001 units of its place.
    return glm::dot(offset, offset) < 1e-10f;
}

// A row without slots counts as empty, and so does one whose slots are gone or hold no box, even
// though Count() still includes them.
bool BoxQueue::IsEmpty() const {
    return std::all_of(slots.begin(), slots.end(),
                       [](const Engine::Ref<BoxQueueSlot>& s) { return !s || s->IsEmpty(); });
}

// Slides the slots from wherever they stand to the places of their current indexes, all at the
// same time; SetQueuePositions does the same at once.
Engine::SequenceHandle BoxQueue::TweenContent() {
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    for (int i = 0; i < Count(); ++i) {
        if (!slots[i]) continue;
        Engine::Transform* t = slots[i]->transform();
        const Base::Prs layout = GetSlotPrs(i);
        sequence.Join(
            Engine::Tweens::LocalMove(t, layout.position, boxTweenDuration).SetEase(boxTweenEase));
        sequence.Join(
            Engine::Tweens::Scale(t, layout.scale, boxTweenDuration).SetEase(boxTweenEase));
        sequence.Join(
            Engine::Tweens::LocalRotate(t, Engine::EulerFromQuat(layout.rotation), boxTweenDuration)
                .SetEase(boxTweenEase));
    }
    return sequence.SetLink(Life());
}

void BoxQueue::SetQueuePositions() {
    for (int i = 0; i < Count(); ++i) {
        if (!slots[i]) continue;
        Engine::Transform* t = slots[i]->transform();
        const Base::Prs layout = GetSlotPrs(i);
        t->SetLocalPosition(layout.position);
        t->SetLocalRotation(layout.rotation);
        t->SetLocalScale(layout.scale);
    }
}

Base::Prs BoxQueue::GetSlotPrs(int position) const {
    const int guideCount = static_cast<int>(guides.size());
    if (guideCount == 0) return {};
    if (position < guideCount) {
        const Engine::Transform* guide = guides[position].Get();
        return guide ? Base::Prs(*guide, Engine::Space::Self) : Base::Prs();
    }
    const Engine::Transform* last = guides.back().Get();
    if (!last) return {};
    Base::Prs layout(*last, Engine::Space::Self);
    // With a single guide there is no direction to continue in, so later slots all share its pose.
    if (guideCount < 2 || !guides[guideCount - 2]) return layout;
    const Engine::Vector3 step = last->LocalPosition() - guides[guideCount - 2]->LocalPosition();
    // With three guides at z 0, 2 and 4, position 4 is two steps of 2 past the last: 4 + 2 * (4 -
    // 3 + 1) = 8.
    layout.position += step * static_cast<float>(position - guideCount + 1);
    return layout;
}

// The layout lies in the queue's own frame, so the world point is the queue's
// transform applied to it.
Engine::Vector3 BoxQueue::GetSlotWorldPosition(int index) const {
    return transform()->TransformPoint(GetSlotPrs(index).position);
}

Engine::TweenHandle BoxQueue::TweenOff() {
    // The row stays active while it slides; SetOff deactivates it on completion, so IsOn still
    // answers true during the slide.
    return Engine::Tweens::MoveZ(transform(), offZ, SlideSeconds)
        .SetEase(Engine::Ease::OutSine)
        .OnComplete([this] { SetOff(); });
}

void BoxQueue::SetOff() {
    gameObject()->SetActive(false);
    transform()->SetPosition({stdPosition.x, stdPosition.y, offZ});
}

Engine::TweenHandle BoxQueue::TweenOn() {
    // Activated before the move so that the slide is visible; it starts from the current z, not
    // from offZ.
    gameObject()->SetActive(true);
    return Engine::Tweens::MoveZ(transform(), stdPosition.z, SlideSeconds)
        .SetEase(Engine::Ease::OutSine);
}

void BoxQueue::SetOn() {
    gameObject()->SetActive(true);
    transform()->SetPosition(stdPosition);
}

bool BoxQueue::IsOn() const {
    return gameObject()->ActiveSelf();
}

} // namespace Zarel
