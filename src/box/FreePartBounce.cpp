#include "box/FreePartBounce.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(FreePartBounce)

// The bounce moves the holder by an offset from its rest position rather than to
// stored positions, so moving the holder while it rests never makes it jump back.
void FreePartBounce::SetOffset(float offset) {
    transform()->SetLocalPosition(transform()->LocalPosition() +
                                  Engine::Vector3(0, offset - currentOffset, 0));
    currentOffset = offset;
}

void FreePartBounce::Pause() {
    bounce.Kill();
    SetOffset(0);
}

void FreePartBounce::Restart() {
    Pause();
    bounce = Engine::Tweens::Value(0.0f, height, period * 0.5f,
                                   [this](float offset) { SetOffset(offset); })
                 .SetEase(Engine::Ease::InOutSine)
                 .SetLoops(-1, Engine::LoopType::Yoyo)
                 .SetLink(Life());
}

} // namespace Zarel
