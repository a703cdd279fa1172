/*
 * Plays a burst by moving and shrinking the object's children. Start records their local placement
 * once, and each update computes from that record rather than from the last frame, so errors do
 * not build up.
 */
#include "presentation/BurstFx.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BurstFx)

void BurstFx::Start() {
    for (Engine::Transform* child : transform()->Children())
        pieces.push_back({child, child->LocalPosition(), child->LocalScale()});
}

void BurstFx::Update() {
    elapsed += Engine::Runtime::Current().GetTime().DeltaTime();
    const float t = std::min(Progress(), 1.0f);
    // Halfway, `out` is 0.75, so with a spread of 3 a piece is already at 2.5 times its authored
    // position, while its scale is down to half.
    const float out = 1.0f - (1.0f - t) * (1.0f - t); // fast at first, easing out
    for (const Piece& piece : pieces) {
        piece.transform->SetLocalPosition(piece.position * (1.0f + (spread - 1.0f) * out) +
                                          Engine::Vector3(0, rise * t, 0));
        piece.transform->SetLocalScale(piece.scale * (1.0f - t));
    }
    if (t >= 1.0f) Engine::Runtime::Current().Destroy(gameObject());
}

} // namespace Zarel
