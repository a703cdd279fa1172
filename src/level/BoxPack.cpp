/*
 * Carries an order's boxes from a closed container to the queue. A tap reads the saved backlog,
 * fills the tray's slots in order, keeps the puzzles left without a slot in the overflow and opens
 * the container. While the pack moves, OnMoveUpdate passes on at most one tray box per call, and
 * FlushToQueue empties what remains at the end. In both, the overflow joins after the tray's
 * boxes.
 */
#include "level/BoxPack.h"

#include "box/Box.h"
#include "framework/Layers.h"
#include "level/BoxPackSlot.h"
#include "level/BoxQueue.h"
#include "level/BoxQueueSlot.h"
#include "level/Level.h"
#include "orders/Container.h"
#include "orders/OrderData.h"
#include "platform/assets/ObjectTree.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/touch/FingerTap.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "presentation/AudioSfx.h"

#include <glm/gtc/quaternion.hpp>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BoxPack)

void BoxPack::Awake() {
    screenQuery = Engine::ScreenQuery(Base::LayerMaskExtensions::Mask(Base::Layers::Container));
    if (auto* tap = GetComponent<Engine::FingerTap>())
        tap->onScreen.AddListener(this, &BoxPack::OnTap);
    else
        Engine::Log::Error("BoxPack: no finger tap on the pack; its container cannot be opened");
}

void BoxPack::CreateContainer(const Engine::GameObject& fab, const OrderData* order) {
    Engine::Transform* slot = containerSlot ? containerSlot.Get() : transform();
    // Counting down keeps the indices of the remaining children valid even if a destroyed child
    // leaves the list at once.
    for (int i = slot->ChildCount() - 1; i >= 0; --i)
        Engine::Runtime::Current().Destroy(slot->GetChild(i)->gameObject());
    Engine::GameObject* copy = Engine::Instantiate(fab, slot->Position(), slot->Rotation(), slot);
    // If the copy has no Container the handle stays empty, which BoxPackEnterRoutine takes as a
    // pack that cannot be tapped open.
    container = copy ? copy->GetComponent<Zarel::Container>() : nullptr;
    if (!container) {
        Engine::Log::Error("BoxPack: the container template " + fab.Name() + " has no Container");
        return;
    }
    container->SetRoom(order ? order->roomGroup.Get() : nullptr);
    copy->transform()->SetLocalScale(Engine::Vector3(1));
}

void BoxPack::OpenContainer() {
    if (!container) return;
    // The level's transform is preferred; a pack outside a level passes its own parent instead.
    Engine::Transform* loose = transform()->Parent();
    if (auto* level = GetComponentInParent<Level>()) loose = level->transform();
    container->Open(loose);
}

void BoxPack::LandContainer() {
    if (container) container->Land();
}

// Orders come only when the backlog is empty, so the backlog holds just this order.
void BoxPack::OnTap(Engine::Vector2 screen) {
    // A tap counts only while the pack is closed and only if the query at that point finds this
    // very pack.
    if (open || screenQuery.Query<BoxPack>(screen) != this) return;
    const std::vector<PuzzleDefinition> puzzles = Level::SavedBacklog();
    std::size_t filled = 0;
    for (const Engine::Ref<BoxPackSlot>& slot : boxSlots) {
        if (filled >= puzzles.size()) break;
        // The count advances only for slots that exist, so an unset entry uses up no puzzle. With
        // five puzzles and three slots it ends at 3, and the puzzles at index 3 and 4 go to the
        // overflow.
        if (slot) slot->Init(puzzles[filled++]);
    }
    overflow.assign(puzzles.begin() + static_cast<std::ptrdiff_t>(filled), puzzles.end());
    if (auto* tap = GetComponent<Engine::FingerTap>()) tap->RemoveAllListeners();
    OpenContainer();
    // Set last, because the enter routine waits for this flag before it slides the pack away; by
    // then the slots and the overflow are filled.
    open = true;
}

void BoxPack::OnMoveUpdate(BoxQueue& boxQueue) {
    for (std::size_t i = 0; i < boxSlots.size(); ++i) {
        BoxPackSlot* slot = boxSlots[i].Get();
        if (!slot || !slot->HasBox()) continue;
        // The first slot still holding a box decides and those after it wait, which keeps the
        // tray's order. The pack slides towards greater z, so with the free place at 4 a slot at
        // 3.9 still waits and one at 4.1 hands over.
        const float freeZ = boxQueue.GetSlotWorldPosition(boxQueue.FirstFreeIndex()).z;
        if (freeZ >= slot->transform()->Position().z) return;
        HandOver(*slot, static_cast<int>(i), boxQueue);
        return;
    }
    // Reached only when no slot holds a box any more. Clearing the list afterwards keeps later
    // calls from adding the same puzzles again.
    if (!overflow.empty()) {
        boxQueue.Add(overflow);
        overflow.clear();
    }
}

void BoxPack::FlushToQueue(BoxQueue& boxQueue) {
    // These boxes join without a hop, and a single SetQueuePositions call follows for all of them.
    for (const Engine::Ref<BoxPackSlot>& slot : boxSlots)
        if (slot && slot->HasBox()) boxQueue.AddBox(slot->RemoveBox(), false);
    boxQueue.SetQueuePositions();
    if (!overflow.empty()) boxQueue.Add(overflow);
    overflow.clear();
}

// The box hops from the tray onto its place in the queue.
void BoxPack::HandOver(BoxPackSlot& slot, int slotIndex, BoxQueue& boxQueue) {
    Engine::Haptics::Play(Engine::HapticPreset::LightImpact);
    Box* box = slot.RemoveBox();
    if (!box) return;
    // Read before AddBox, which takes up this place; afterwards the first free index would no
    // longer be the one this box got.
    const int index = boxQueue.FirstFreeIndex();
    BoxQueueSlot* queueSlot = boxQueue.AddBox(box, true);
    if (!queueSlot) return;
    Engine::Transform* t = queueSlot->transform();
    const Base::Prs layout = boxQueue.GetSlotPrs(index);
    const float startY = t->LocalPosition().y;
    // The pack's slots need not stand in line with the queue's, so the box also moves
    // sideways onto its place.
    Engine::Tweens::LocalRotateQuaternion(t, layout.rotation, HandOverSeconds).SetLink(t->Life());
    Engine::Tweens::Scale(t, layout.scale, HandOverSeconds).SetLink(t->Life());
    const float startX = t->LocalPosition().x;
    Engine::Tweens::Value<float>(startX, layout.position.x, HandOverSeconds, [t](float x) {
        // The position is read afresh at each step and only x is changed, so the separate tweens
        // on y and z keep their progress.
        Engine::Vector3 p = t->LocalPosition();
        p.x = x;
        t->SetLocalPosition(p);
    }).SetLink(t->Life());
    Engine::Tweens::LocalMoveZ(t, layout.position.z, HandOverSeconds).SetLink(t->Life());
    // Up and down take 0.2 seconds each, so the hop ends together with the other moves. From a
    // height of 0.5 the box climbs to 1.5 and then comes down to the layout's height.
    Engine::Tweens::Sequence()
        .Append(Engine::Tweens::LocalMoveY(t, startY + HopHeight, HandOverSeconds / 2))
        .Append(Engine::Tweens::LocalMoveY(t, layout.position.y, HandOverSeconds / 2))
        .SetLink(t->Life());
    // The pitch climbs along the tray: slot 0 plays unshifted, slot 1 two semitones up and slot 3
    // six.
    if (boxDropOffSfx) boxDropOffSfx->Play(DropOffSemitonesPerSlot * static_cast<float>(slotIndex));
}

} // namespace Zarel
