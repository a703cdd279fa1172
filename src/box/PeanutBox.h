#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Engine {
class BoxCollider;
}

namespace Zarel {

class BoxPart;
class BoxPartEvent;
class BoxSide;

// A volume of packing peanuts inside a box. It finds the innermost flaps around it;
// the first of them to fold lets the peanuts fall out.
class PeanutBox : public Engine::Component {
    ENGINE_TYPE(PeanutBox)
public:
    static constexpr float ReachToFlaps = 0.4f;
    static constexpr int MaxHitsPerDirection = 10;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("collider", collider);
        v("onFoldStarted", onFoldStarted);
    }

    // Hears every part that starts to fold.
    void OnBoxPartFolded(Engine::Ref<BoxPart> part);
    // Once: every peanut falls.
    void Activate();
    bool IsActivated() const { return activated; }
    const std::vector<Engine::Ref<BoxSide>>& AdjacentSides() const { return adjacentSides; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Engine::Routine FirstFramesCo();
    void FindAdjacentSides();
    bool IsAdjacent(const BoxSide* side) const;

    Engine::Ref<Engine::BoxCollider> collider;
    Engine::Ref<BoxPartEvent> onFoldStarted;
    bool activated = false;
    std::vector<Engine::Ref<BoxSide>> adjacentSides;
};

} // namespace Zarel
