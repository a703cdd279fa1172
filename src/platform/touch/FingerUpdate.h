#pragma once

#include "platform/touch/FingerComponent.h"

namespace Engine {

// Raised every frame for every held finger: the finger, its screen movement since
// the previous frame, and that movement in the world on the plane `distance` in
// front of the main camera (the world delta is left out without a main camera).
class FingerUpdate final : public FingerComponent {
    ENGINE_TYPE(FingerUpdate)
public:
    template <class V> void Reflect(V& v) {
        FingerComponent::Reflect(v);
        v("distance", distance);
        v("ignoreIfStatic", ignoreIfStatic);
    }

    float Distance() const { return distance; }
    void SetDistance(float value) { distance = value; }
    // Skip frames in which the finger did not move.
    bool IgnoreIfStatic() const { return ignoreIfStatic; }
    void SetIgnoreIfStatic(bool value) { ignoreIfStatic = value; }

    Event<Finger*> onFinger;
    Event<Vector2> onDelta;
    Event<Vector3> onWorldDelta;

protected:
    Event<Finger*>& Source(TouchSystem& system) override;
    void HandleFinger(Finger* finger) override;

private:
    float distance = 10;
    bool ignoreIfStatic = false;
};

} // namespace Engine
