#include "level/Level.h"

#include "box/BoxPart.h"
#include "framework/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/touch/TouchSystem.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(Level)

void Level::Awake() {
    Engine::GameObject* hat = Engine::GameObject::Create("RemovedParts", transform());
    hat->transform()->SetPositionAndRotation(transform()->Position(), transform()->Rotation());
    removedPartsHat = hat->transform();
    // What came off a box flies clear of it instead of bumping into its flaps.
    Engine::Physics::IgnoreLayerCollision(Base::Layers::BoxSideOff, Base::Layers::BoxSide);
    Engine::Physics::IgnoreLayerCollision(Base::Layers::BoxSideOff, Base::Layers::BoxPartTouch);
    // Fingers take hold of box parts by their touch colliders only: a folded flap, whose
    // touch collider is off, no longer stands in the way of the part behind it.
    Engine::TouchSystem::Current().Selector().SetLayers(Base::LayerMaskExtensions::Mask(Base::Layers::BoxPartTouch));
}

void Level::SetAsRemovedPart(BoxPart* boxPart) {
    if (boxPart && removedPartsHat) boxPart->transform()->SetParent(removedPartsHat.Get(), true);
}

} // namespace Zarel
