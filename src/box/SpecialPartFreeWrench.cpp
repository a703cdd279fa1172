#include "box/SpecialPartFreeWrench.h"

#include "flow/LevelLink.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(SpecialPartFreeWrench)

Engine::Routine SpecialPartFreeWrench::ExecuteCo() {
    LevelLink* link = LevelLink::Current();
    if (link) link->CountOpenedBoxCoins(transform()->Position());
    transform()->SetLocalScale(Engine::Vector3(1));
    if (link) link->BlendCamera("StandardCam");
    SetDone();
    co_return;
}

} // namespace Zarel
