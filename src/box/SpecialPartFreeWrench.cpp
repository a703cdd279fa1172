#include "box/SpecialPartFreeWrench.h"

#include "box/LevelLinks.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(SpecialPartFreeWrench)

Engine::Routine SpecialPartFreeWrench::ExecuteCo() {
    LevelLinks::CountOpenedBoxCoins(transform()->Position());
    transform()->SetLocalScale(Engine::Vector3(1));
    LevelLinks::BlendLevelCamera("StandardCam");
    SetDone();
    co_return;
}

} // namespace Zarel
