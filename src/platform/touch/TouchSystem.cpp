#include "platform/touch/TouchSystem.h"

#include "platform/ui/UiPointer.h"
#include "platform/ui/UiRaycast.h"

#include <glm/geometric.hpp>

namespace Engine {

// The interface sees every finger first: buttons press and click, and a finger that
// starts over the interface is marked so that world controls can ignore it.
TouchSystem::TouchSystem(Runtime& owner)
    : runtime(&owner), interfaceTest([](const Vector2& p) { return UiHitTest(p); }) {
    SetInputSink(this);
}

TouchSystem::~TouchSystem() {
    if (GetInputSink() == this) SetInputSink(nullptr);
}

TouchSystem& TouchSystem::Current() {
    return Runtime::Current().GetSystem<TouchSystem>();
}

void TouchSystem::InjectDown(int fingerId, const Vector2& screen) {
    queued.push_back({InputKind::Press, fingerId, screen});
}

void TouchSystem::InjectMove(int fingerId, const Vector2& screen) {
    queued.push_back({InputKind::Move, fingerId, screen});
}

void TouchSystem::InjectUp(int fingerId, const Vector2& screen) {
    queued.push_back({InputKind::Release, fingerId, screen});
}

Finger* TouchSystem::FindFinger(int index) const {
    for (const auto& f : owned)
        if (f->index == index && f->active) return f.get();
    return nullptr;
}

void TouchSystem::SetScreenDpi(float dpi) {
    constexpr float ReferenceDpi = 200;
    scalingFactor = dpi > 0 ? ReferenceDpi / dpi : 1;
}

void TouchSystem::EarlyUpdate() {
    std::erase_if(owned, [](const auto& f) { return f->up; });
    const float dt = runtime->GetTime().UnscaledDeltaTime();
    for (const auto& f : owned) {
        f->lastScreenPosition = f->screenPosition;
        f->age += dt;
        ++f->framesSincePress;
        f->down = false;
        f->scalingFactor = scalingFactor;
    }
    const std::vector<Input> inputs = std::move(queued);
    queued.clear();
    for (const Input& input : inputs)
        Apply(input);
    Rebuild();
    Raise();
}

void TouchSystem::Apply(const Input& input) {
    Finger* finger = FindFinger(input.fingerId);
    switch (input.kind) {
    case InputKind::Press:
        if (finger)
            finger->screenPosition = input.screen;
        else
            Press(input.fingerId, input.screen);
        UiPointerDown(input.fingerId, input.screen);
        break;
    case InputKind::Move:
        if (finger) finger->screenPosition = input.screen;
        UiPointerMove(input.fingerId, input.screen);
        break;
    case InputKind::Release:
        UiPointerUp(input.fingerId, input.screen);
        if (!finger) break;
        finger->screenPosition = input.screen;
        finger->active = false;
        finger->up = true;
        finger->tap = IsQuick(*finger) && glm::length(finger->SwipeScaledDelta()) < swipeThreshold;
        break;
    }
}

// A release in the frame after its press is quick however long that one frame took: on a
// slow device a single frame can outlast the threshold while the finger was down for less.
bool TouchSystem::IsQuick(const Finger& finger) const {
    return finger.age <= tapThreshold || finger.framesSincePress <= 1;
}

void TouchSystem::Press(int fingerId, const Vector2& screen) {
    auto finger = std::make_unique<Finger>();
    finger->index = fingerId;
    finger->serial = nextSerial++;
    finger->screenPosition = finger->startScreenPosition = finger->lastScreenPosition = screen;
    finger->scalingFactor = scalingFactor;
    finger->startedOverGui = IsOverInterface(screen);
    owned.push_back(std::move(finger));
}

void TouchSystem::Rebuild() {
    fingers.clear();
    for (const auto& f : owned)
        fingers.push_back(f.get());
}

void TouchSystem::Raise() {
    // Handlers may inject more input; it waits for the next frame.
    const std::vector<Finger*> snapshot = fingers;
    for (Finger* f : snapshot) {
        if (!f->down) continue;
        selector.OnDown(*f);
        onFingerDown.Invoke(f);
    }
    for (Finger* f : snapshot)
        if (f->active) onFingerUpdate.Invoke(f);
    for (Finger* f : snapshot) {
        if (!f->up) continue;
        onFingerUp.Invoke(f);
        if (f->tap) onFingerTap.Invoke(f);
        selector.OnUp(*f);
    }
}

} // namespace Engine
