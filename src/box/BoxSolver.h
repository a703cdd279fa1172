#pragma once

#include "platform/math/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class TouchSimulator;
}

namespace Zarel {

class Box;
class BoxPart;

// A tap a player could make now: a point of a part that the player sees.
struct SolverTap {
    BoxPart* part = nullptr;
    Engine::Vector3 point{0, 0, 0};
};

struct SolverReport {
    bool solved = false;
    int taps = 0;                    // every tap made, refused ones included
    int turns = 0;                   // quarter turns of the box
    std::vector<std::string> tapped; // the tapped parts' names, in order
};

// Plays a box as a player would: it looks at what the camera shows, taps a point
// whose screen ray lands first on a part that a tap would move, waits for the box to
// settle, and turns the box a quarter when nothing useful faces the camera. Taps go
// through the touch layer, so the solver exercises what a player exercises.
//
// The turn rotates the box's root a quarter about the world's up axis directly rather
// than dragging a finger, so that every side comes square to the camera.
class BoxSolver {
public:
    static constexpr float SettleLimitSeconds = 5;
    static constexpr int TurnsBeforeGivingUp = 4;

    BoxSolver(Box& box, Engine::TouchSimulator& fingers);

    // A point on the part's touch surface facing away from the box whose screen ray
    // hits this part first; none when the part shows no such point.
    static std::optional<Engine::Vector3> VisiblePoint(BoxPart& part);
    // A point of the box's foam whose screen ray meets the foam before anything the
    // fingers take hold of; none while cardboard hides all of it.
    static std::optional<Engine::Vector3> VisibleFoamPoint(const Box& box);

    std::optional<SolverTap> NextTap() const;
    // Taps a careless player could make now: a seen point of each part that a tap
    // would not move (a blocked flap, a tape under another, a folded side).
    std::vector<SolverTap> WrongTaps() const;
    SolverReport Solve(int maxTaps);
    // Steps frames until no part moves and the box does not shake (at most a few seconds).
    void WaitUntilSettled();
    void Turn();

private:
    bool Settled() const;

    Box& box;
    Engine::TouchSimulator& fingers;
};

} // namespace Zarel
