#pragma once

#include "box/SpecialPartFree.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

#include <optional>

namespace Engine {
struct Ray;
}

namespace Zarel {

class Wrench;

// A wrench for the auto-build button: it is presented with the box's coins, then flies
// to the auto-build button and counts as one more wrench in the save.
class SpecialPartFreeWrench : public SpecialPartFree {
    ENGINE_TYPE(SpecialPartFreeWrench)
public:
    static constexpr float PresentSeconds = 0.3f;
    static constexpr float PresentScale = 2.5f;
    static constexpr float FlySeconds = 0.5f;
    static constexpr float FlyScale = 0.1f;
    static constexpr float AfterFlightSeconds = 0.2f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("wrench", wrench);
    }

    // Where the button's ray meets the ground plane through the origin; the origin when
    // there is no ray or it runs away from the ground.
    static Engine::Vector3 FlightTarget(const std::optional<Engine::Ray>& buttonRay);

protected:
    Engine::Routine ExecuteCo() override;

private:
    Engine::Routine FlyToAutoBuildButtonCo();

    Engine::Ref<Wrench> wrench;
};

} // namespace Zarel
