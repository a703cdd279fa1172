/*
 * Reduces a group of fingers to one point or movement by taking the plain mean of a per-finger
 * reading; the public functions differ only in the reading they hand to Average.
 */
#include "platform/touch/FingerGesture.h"

#include "platform/touch/Finger.h"

namespace Engine::FingerGesture {
namespace {

template <class Read> Vector2 Average(std::span<Finger* const> fingers, Read&& read) {
    // An empty set would otherwise divide by zero below.
    if (fingers.empty()) return Vector2(0);
    Vector2 sum(0);
    for (const Finger* f : fingers)
        sum += read(*f);
    // Fingers at (100, 200) and (300, 400) give (200, 300).
    return sum / static_cast<float>(fingers.size());
}

} // namespace

Vector2 ScreenCenter(std::span<Finger* const> fingers) {
    return Average(fingers, [](const Finger& f) { return f.ScreenPosition(); });
}

Vector2 LastScreenCenter(std::span<Finger* const> fingers) {
    return Average(fingers, [](const Finger& f) { return f.LastScreenPosition(); });
}

Vector2 StartScreenCenter(std::span<Finger* const> fingers) {
    return Average(fingers, [](const Finger& f) { return f.StartScreenPosition(); });
}

Vector2 ScreenDelta(std::span<Finger* const> fingers) {
    return Average(fingers, [](const Finger& f) { return f.ScreenDelta(); });
}

Vector2 ScaledDelta(std::span<Finger* const> fingers) {
    return Average(fingers, [](const Finger& f) { return f.ScaledDelta(); });
}

} // namespace Engine::FingerGesture
