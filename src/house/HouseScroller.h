#pragma once

#include "framework/MinMax.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Engine {
class Finger;
class FingerDown;
class FingerUp;
class FingerUpdate;
} // namespace Engine

namespace Zarel {

class House;
class Room;

// Scrolls the house sideways under one finger: the finger drags it (held back by an
// elastic pull beyond either end), a released house glides on and slows down, and
// once slow enough it settles with its nearest room in the middle of the screen.
class HouseScroller : public Engine::Component {
    ENGINE_TYPE(HouseScroller)
public:
    enum class ScrollState { Finger = 0, Inertia = 1, Snap = 2, None = 3, NotAllowed = 4 };

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("snapVelocityThreshold", snapVelocityThreshold);
        v("fingerDown", fingerDown);
        v("fingerUpdate", fingerUpdate);
        v("fingerUp", fingerUp);
    }

    void OnFingerDown(Engine::Finger* finger);
    void OnFingerUpdate(const Engine::Vector3& worldDelta);
    void OnFingerUp(Engine::Finger* finger);
    void SetScrollAllowed(bool allowed);
    void SetMinMax(float min, float max) { scrollMinMax = Base::MinMax(min, max); }
    void SetState(ScrollState value) { scrollState = value; }

    ScrollState State() const { return scrollState; }
    float Velocity() const { return velocity; }
    const Base::MinMax& ScrollRange() const { return scrollMinMax; }
    Room* SnapTarget() const { return snapToRoom.Get(); }

    // How far beyond a bound `x` is pulled back: with `give` the distance it may reach.
    float Elastic(float x, float give) const;

protected:
    void Awake() override;
    void Update() override;

private:
    float HouseX() const;
    void SetHouseX(float x);
    float Snap(float x, float dt);

    float snapVelocityThreshold = 1.5f;
    Engine::Ref<Engine::FingerDown> fingerDown;
    Engine::Ref<Engine::FingerUpdate> fingerUpdate;
    Engine::Ref<Engine::FingerUp> fingerUp;
    Base::MinMax scrollMinMax;
    Engine::Ref<Room> snapToRoom;
    float velocity = 0;
    Engine::Ref<House> house;
    ScrollState scrollState = ScrollState::NotAllowed;
};

} // namespace Zarel
