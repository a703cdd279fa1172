/*
 * Plays scripted fingers by queuing input on the runtime's touch system. Queued input takes effect
 * only when a frame runs, so Press, Move and Release need a Step after them, while Tap and Drag
 * take their own. The last point of a held finger is remembered so that Release can work without a
 * position.
 */
#include "platform/touch/TouchSimulator.h"

#include "platform/camera/Camera.h"
#include "platform/log/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/touch/TouchSystem.h"

namespace Engine {

TouchSimulator::TouchSimulator(Runtime& owner, float frameSeconds)
    : runtime(owner), frameTime(frameSeconds) {}

void TouchSimulator::Press(const Vector2& screen, int finger) {
    held[finger] = screen;
    runtime.GetSystem<TouchSystem>().InjectDown(finger, screen);
}

void TouchSimulator::Move(const Vector2& screen, int finger) {
    held[finger] = screen;
    runtime.GetSystem<TouchSystem>().InjectMove(finger, screen);
}

void TouchSimulator::Release(int finger) {
    auto it = held.find(finger);
    if (it == held.end()) {
        Log::Error("simulated finger " + std::to_string(finger) +
                   " is released without being pressed");
        return;
    }
    const Vector2 where = it->second; // the entry goes away on release
    Release(where, finger);
}

void TouchSimulator::Release(const Vector2& screen, int finger) {
    held.erase(finger);
    runtime.GetSystem<TouchSystem>().InjectUp(finger, screen);
}

std::optional<Vector2> TouchSimulator::ScreenPointOf(const Vector3& world) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vector3 screen = camera->WorldToScreenPoint(world);
    // Only depth is checked: a point off the edge of the screen still gets a result.
    if (screen.z <= camera->NearClip()) return std::nullopt;
    return Vector2(screen.x, screen.y);
}

bool TouchSimulator::PressAt(const Vector3& world, int finger) {
    const std::optional<Vector2> screen = ScreenPointOf(world);
    if (screen)
        Press(*screen, finger);
    else
        Log::Error("a simulated finger cannot press a point the main camera does not show");
    return screen.has_value();
}

bool TouchSimulator::MoveTo(const Vector3& world, int finger) {
    const std::optional<Vector2> screen = ScreenPointOf(world);
    // Unlike in PressAt, failure is not logged; the finger stays where it was.
    if (screen) Move(*screen, finger);
    return screen.has_value();
}

void TouchSimulator::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        runtime.Step(frameTime);
}

void TouchSimulator::Tap(const Vector2& screen, int finger) {
    Press(screen, finger);
    // Without this frame, press and release would be applied together and the finger would get no
    // held update.
    Step();
    Release(finger);
    Step();
}

bool TouchSimulator::TapAt(const Vector3& world, int finger) {
    const std::optional<Vector2> screen = ScreenPointOf(world);
    if (!screen) {
        Log::Error("a simulated finger cannot tap a point the main camera does not show");
        return false;
    }
    Tap(*screen, finger);
    return true;
}

void TouchSimulator::Drag(const Vector2& from, const Vector2& to, int frames, int finger) {
    Press(from, finger);
    Step();
    // Counting from 1 makes the last move land on `to`: x from 0 to 100 in 4 frames goes 25, 50,
    // 75, 100. With zero frames there is no move, and the release happens at `from`.
    for (int i = 1; i <= frames; ++i) {
        Move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)), finger);
        Step();
    }
    Release(finger);
    Step();
}

} // namespace Engine
