#pragma once

#include "framework/ZarelRoutine.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Engine {
class GameObject;
struct Ray;
} // namespace Engine

namespace Zarel {

struct WrenchToAutoBuildBtnData {
    Engine::Ref<Engine::GameObject> wrench;
};

// A freed wrench is the player's at once; it then shrinks on its way to the ground
// point under the auto-build button, which shows (without taking taps) and counts it.
class WrenchToAutoBuildBtnRoutine : public Base::ZarelRoutine<WrenchToAutoBuildBtnData> {
    ENGINE_TYPE(WrenchToAutoBuildBtnRoutine)
public:
    static constexpr float FlightSeconds = 0.5f;

    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    // Where the ray meets the ground plane through the origin; the origin when it
    // never does.
    static Engine::Vector3 GroundPoint(const Engine::Ray& ray);

protected:
    Engine::Routine ExecuteCo(WrenchToAutoBuildBtnData data) override;
};

} // namespace Zarel
