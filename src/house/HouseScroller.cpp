/*
 * Moves the house along x through a small state machine. The touch listeners hooked up in Awake
 * drag it and keep its speed in `velocity`; Update then carries a released house from Inertia
 * through Snap to None. OnFingerUpdate writes the position itself, so Update leaves it alone in
 * the Finger state. The state starts as NotAllowed, in which touches and frames have no effect
 * until SetScrollAllowed or SetState changes it.
 */
#include "house/HouseScroller.h"

#include "house/House.h"
#include "house/HouseUi.h"
#include "house/Room.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Runtime.h"
#include "platform/touch/FingerDown.h"
#include "platform/touch/FingerUp.h"
#include "platform/touch/FingerUpdate.h"

#include <algorithm>
#include <cmath>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(HouseScroller)

namespace {
constexpr float DragGive = 0.1f;
constexpr float GlideGive = 0.7f;
constexpr float SnapSmoothTime = 0.04f;
constexpr float SnapDone = 0.1f;

float FrameTime() {
    return Engine::Runtime::Current().GetTime().DeltaTime();
}
} // namespace

void HouseScroller::Awake() {
    house = GetComponentInParent<House>();
    if (fingerDown)
        fingerDown->onFinger.AddListener([this](Engine::Finger* f) { OnFingerDown(f); });
    if (fingerUpdate)
        fingerUpdate->onWorldDelta.AddListener([this](Engine::Vector3 d) { OnFingerUpdate(d); });
    if (fingerUp) fingerUp->onFinger.AddListener([this](Engine::Finger* f) { OnFingerUp(f); });
}

float HouseScroller::HouseX() const {
    return house ? house->transform()->Position().x : 0;
}

void HouseScroller::SetHouseX(float x) {
    if (!house) return;
    Engine::Vector3 position = house->transform()->Position();
    position.x = x;
    house->transform()->SetPosition(position);
}

// The pull grows with the distance past the bound but stays below `give`. One unit past the end
// with a give of 0.1, it is (1 - 1 / 6.5) * 0.1, about 0.085. Callers pass in an already pulled
// position, so a house held outside creeps back with each update.
float HouseScroller::Elastic(float x, float give) const {
    if (scrollMinMax.Contains(x)) return x;
    const float bound = x < scrollMinMax.min ? scrollMinMax.min : scrollMinMax.max;
    const float over = x - bound;
    if (over == 0) return x;
    const float sign = over > 0 ? 1.0f : -1.0f;
    return x - sign * (1 - 1 / (std::abs(over) * 0.55f / give + 1)) * give;
}

void HouseScroller::OnFingerDown(Engine::Finger*) {
    if (scrollState == ScrollState::NotAllowed) return;
    // Dropping the old speed stops a glide; leaving Snap ends a settling move without its
    // ScrollSnapped call.
    velocity = 0;
    scrollState = ScrollState::Finger;
    if (house && house->Ui()) house->Ui()->HideRoomActions();
}

void HouseScroller::OnFingerUpdate(const Engine::Vector3& worldDelta) {
    if (scrollState == ScrollState::NotAllowed) return;
    const float dt = FrameTime();
    const float old = HouseX();
    const float x = Elastic(old + worldDelta.x, DragGive);
    SetHouseX(x);
    // At 0.02 seconds a frame the new speed counts for a fifth; from 0.1 seconds on it replaces
    // the old one. A zero frame time is skipped, as it would divide by zero.
    if (dt > 0) velocity += ((x - old) / dt - velocity) * std::clamp(10 * dt, 0.0f, 1.0f);
}

void HouseScroller::OnFingerUp(Engine::Finger*) {
    if (scrollState == ScrollState::NotAllowed) return;
    scrollState = ScrollState::Inertia;
}

void HouseScroller::SetScrollAllowed(bool allowed) {
    scrollState = allowed ? ScrollState::None : ScrollState::NotAllowed;
}

void HouseScroller::Update() {
    if (scrollState == ScrollState::NotAllowed) return;
    const float dt = FrameTime();
    float x = HouseX();
    if (scrollState == ScrollState::Inertia) {
        // Leaves 1% of the speed after a second whatever the frame rate, so 10% after half a
        // second.
        velocity *= std::pow(0.01f, dt);
        if (std::abs(velocity) > snapVelocityThreshold) {
            x = Elastic(x + dt * velocity, GlideGive);
        } else {
            scrollState = ScrollState::Snap;
            snapToRoom = house ? house->FindRoomClosestToCenter() : nullptr;
            if (house) house->ScrollSnapStarted();
        }
    }
    if (scrollState == ScrollState::Snap) x = Snap(x, dt);
    // Snap may just have set None, and its final x must still be written.
    if (scrollState == ScrollState::Inertia || scrollState == ScrollState::Snap ||
        scrollState == ScrollState::None)
        SetHouseX(x);
}

// A critically damped spring towards the snap room's centre that never overshoots.
float HouseScroller::Snap(float x, float dt) {
    if (!house || !snapToRoom) {
        scrollState = ScrollState::None;
        return x;
    }
    const float target = house->GetXToCenterRoom(*snapToRoom);
    const float omega = 2 / SnapSmoothTime;
    const float wt = omega * dt;
    // A frame of 0.02 seconds gives wt = 1 and a decay of about 0.37, so from rest one unit of
    // distance shrinks to about 0.74.
    const float decay = 1 / (1 + wt + 0.48f * wt * wt + 0.235f * wt * wt * wt);
    const float change = x - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float next = target + (change + temp) * decay;
    // A step past the target lands on it instead, with no speed left to carry it further.
    if ((target - x > 0) == (next > target)) {
        next = target;
        velocity = dt > 0 ? (next - target) / dt : 0;
    }
    if (std::abs(next - target) < SnapDone) {
        next = target;
        scrollState = ScrollState::None;
        // The house is told before Update writes the final x to its transform.
        house->ScrollSnapped();
    }
    return next;
}

} // namespace Zarel
