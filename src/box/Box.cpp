#include "box/Box.h"

#include <algorithm>

#include "box/BoxPart.h"
#include "box/BoxSideBottom.h"
#include "data/Variables.h"
#include "framework/MiscMath.h"
#include "framework/SimpleLensrigShakeManager.h"
#include "platform/audio/Audio.h"
#include "platform/haptics/Haptics.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(Box)

namespace {
// A small turn given as Euler angles in [0, 360) becomes the same small turn.
Engine::Vector3 ShortAngles(const Engine::Quaternion& rotation) {
    const Engine::Vector3 e = Engine::EulerFromQuat(rotation);
    return {Base::MiscMath::GetShortAngle(e.x), Base::MiscMath::GetShortAngle(e.y), Base::MiscMath::GetShortAngle(e.z)};
}
} // namespace

void Box::Awake() { bottoms = GetComponentsInChildren<BoxSideBottom>(); }

void Box::SetInteractable() {
    const std::vector<BoxPart*> parts = GetComponentsInChildren<BoxPart>();
    for (BoxPart* part : parts) part->SetInteractable(true);
    totalPartCount = static_cast<int>(parts.size());
    currentMinMoves = minMoves > 0 ? minMoves : totalPartCount;
}

bool Box::IsSolved() const {
    return std::none_of(bottoms.begin(), bottoms.end(), [](const BoxSideBottom* b) { return b->HasActiveChildren(); });
}

// The face the player tapped: a face looking up tilts about the horizontal axis
// chosen by the larger of |x| and |z| of the tap, so that the top never just spins.
Engine::Vector3 Box::ShakeNormal(const Engine::Vector3& tapPosition, const Engine::Vector3& normal) const {
    Engine::Vector3 local = transform()->InverseTransformDirection(normal);
    const float length = glm::length(local);
    local = length > 1e-5f ? local / length : Engine::Vector3(0);
    if (glm::dot(local, Engine::Up) <= 0.98f) return normal;
    if (std::abs(tapPosition.x) > std::abs(tapPosition.z))
        return (tapPosition.x >= 0 ? 1.0f : -1.0f) * Engine::Vector3(-1, 0, 0);
    return (tapPosition.z >= 0 ? 1.0f : -1.0f) * Engine::Vector3(0, 0, -1);
}

void Box::Fail(const Engine::Vector3& tapPosition, const Engine::Vector3& normal) {
    failSequence.Kill();
    const Engine::Vector3 axis = Engine::QuatFromEuler({0, -90, 0}) * ShakeNormal(tapPosition, normal);
    const Engine::Quaternion tilt = Engine::AngleAxis(ShakeAngle, axis);
    Engine::Haptics::Play(Variables::HapticFail);
    if (Base::SimpleLensrigShakeManager::HasInstance()) Base::SimpleLensrigShakeManager::Instance()->Shake("StyroFailure");
    Engine::Audio::Play("StyroFail");
    Engine::Transform* t = transform();
    const Engine::Quaternion level = Engine::QuatFromEuler({0, t->EulerAngles().y, 0});
    const Engine::Vector3 tiltOut = ShortAngles(level * glm::inverse(t->Rotation()) * tilt);
    const Engine::Vector3 tiltBack = ShortAngles(glm::inverse(tilt));
    failSequence = Engine::Tweens::Sequence()
                       .Append(Engine::Tweens::BlendableLocalRotateBy(t, tiltOut, ShakeStepSeconds))
                       .Append(Engine::Tweens::BlendableLocalRotateBy(t, tiltBack, ShakeStepSeconds))
                       .SetLink(Life())
                       .OnComplete([this] { transform()->SetEulerAngles({0, transform()->EulerAngles().y, 0}); });
}

} // namespace Zarel
