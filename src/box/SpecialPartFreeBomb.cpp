#include "box/SpecialPartFreeBomb.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(SpecialPartFreeBomb)

Engine::Routine SpecialPartFreeBomb::ExecuteCo() {
    transform()->SetPositionAndRotation(Engine::Vector3(0), Engine::IdentityRotation());
    SetDone();
    co_return;
}

} // namespace Zarel
