/*
 * Hands finger events to the one installed sink, updating Pointer first for finger 0, so a sink
 * that reads Pointer in its callback sees the new state.
 */
#include "platform/input/InputSink.h"

#include "platform/input/Pointer.h"

namespace Engine {
namespace {
// Not owned: a sink must be replaced or set to null here before it is destroyed.
InputSink* currentSink = nullptr;
constexpr int PrimaryFinger = 0;
} // namespace

void SetInputSink(InputSink* sink) {
    currentSink = sink;
}
InputSink* GetInputSink() {
    return currentSink;
}

void DispatchFingerDown(int fingerId, const Vector2& screenPoint) {
    if (fingerId == PrimaryFinger) Pointer::Set(screenPoint, true);
    if (currentSink) currentSink->FingerDown(fingerId, screenPoint);
}

void DispatchFingerMove(int fingerId, const Vector2& screenPoint) {
    // A move keeps the held flag, so hovering is no press.
    if (fingerId == PrimaryFinger) Pointer::Set(screenPoint, Pointer::PrimaryHeld());
    if (currentSink) currentSink->FingerMove(fingerId, screenPoint);
}

void DispatchFingerUp(int fingerId, const Vector2& screenPoint) {
    if (fingerId == PrimaryFinger) Pointer::Set(screenPoint, false);
    if (currentSink) currentSink->FingerUp(fingerId, screenPoint);
}

} // namespace Engine
