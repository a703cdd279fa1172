#include "box/SpecialPartFreeCoinGems.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(SpecialPartFreeCoinGems)

// The pile shows at its own size; the gems to collect burst from it.
Engine::Routine SpecialPartFreeCoinGems::ExecuteCo() {
    transform()->SetLocalScale(Engine::Vector3(1));
    SetDone();
    co_return;
}

} // namespace Zarel
