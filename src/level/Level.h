#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Engine {
class Transform;
}

namespace Zarel {

class BoxPart;

// The scene component that plays one box at a time.
//
// This is the part of the level the box parts rely on: the holder of the parts that
// came off the current box. The queue, the moves, the progress and the sequences
// around a solved box join it with the level's own issue.
class Level : public Engine::Component {
    ENGINE_TYPE(Level)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    // The part leaves its box for the removed-parts holder, keeping its world pose.
    void SetAsRemovedPart(BoxPart* boxPart);
    Engine::Transform* RemovedPartsHat() const { return removedPartsHat.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Transform> removedPartsHat;
};

} // namespace Zarel
