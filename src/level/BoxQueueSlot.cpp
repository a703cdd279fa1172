/*
 * Ties one box to a holder object, so that moving the holder moves the box.
 */
#include "level/BoxQueueSlot.h"

#include "box/Box.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BoxQueueSlot)

void BoxQueueSlot::SetBox(Zarel::Box* newBox) {
    box = newBox;
    if (!newBox) return;
    Engine::Transform* t = newBox->transform();
    t->SetParent(transform(), false);
    t->SetLocalPosition(Engine::Vector3(0));
    t->SetLocalRotation(Engine::IdentityRotation());
    t->SetLocalScale(Engine::Vector3(1));
}

Zarel::Box* BoxQueueSlot::RemoveBox() {
    // Clears the reference alone; the box is still parented here, so the caller must move it
    // before destroying the holder.
    Zarel::Box* removed = box.Get();
    box = nullptr;
    return removed;
}

} // namespace Zarel
