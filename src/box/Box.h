#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace Zarel {

class BoxSideBottom;

// The root of one puzzle box: it makes its parts tappable, states the moves it needs,
// knows when it is solved and shakes when a part refuses a tap.
//
// This is the part of the box its pieces rely on; the content, the styrofoam and the
// rarity look join it with the box's own issue.
class Box : public Engine::Component {
    ENGINE_TYPE(Box)
public:
    static constexpr float ShakeAngle = 1.2f;
    static constexpr float ShakeStepSeconds = 0.08f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("minMoves", minMoves);
    }

    // Every active part becomes tappable; the minimum move count follows.
    void SetInteractable();
    // Every flap hinged to a bottom has folded.
    bool IsSolved() const;
    // The wrong-tap shake: a small tilt away from the tapped face and back.
    void Fail(const Engine::Vector3& tapPosition, const Engine::Vector3& normal);

    int MinMoves() const { return currentMinMoves; }
    int TotalPartCount() const { return totalPartCount; }
    bool IsShaking() const { return failSequence.IsActive(); }
    const std::vector<BoxSideBottom*>& Bottoms() const { return bottoms; }

protected:
    void Awake() override;

private:
    Engine::Vector3 ShakeNormal(const Engine::Vector3& tapPosition, const Engine::Vector3& normal) const;

    int minMoves = 0;
    int currentMinMoves = 0;
    int totalPartCount = 0;
    Engine::TweenHandle failSequence;
    std::vector<BoxSideBottom*> bottoms;
};

} // namespace Zarel
