#pragma once

#include "platform/math/Math.h"

#include <span>

namespace Engine {

class Finger;

// What a set of fingers does together, for drags and gestures: centres and the
// average movement since the previous frame. An empty set gives zero.
namespace FingerGesture {

Vector2 ScreenCenter(std::span<Finger* const> fingers);
Vector2 LastScreenCenter(std::span<Finger* const> fingers);
Vector2 StartScreenCenter(std::span<Finger* const> fingers);
Vector2 ScreenDelta(std::span<Finger* const> fingers);
// ScreenDelta in scaled pixels.
Vector2 ScaledDelta(std::span<Finger* const> fingers);

} // namespace FingerGesture
} // namespace Engine
