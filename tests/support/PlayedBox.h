#pragma once

#include "box/Box.h"
#include "box/BoxSolver.h"
#include "box/FreePartBounce.h"
#include "box/Styrofoam.h"
#include "support/BoxScene.h"

#include <optional>

namespace Test {

// A generated box in the game scene played to its foam: the flaps folded as the
// solver folds them, the foam tapped where the camera shows it.
class PlayedBox : public BoxScene {
protected:
    // The level's holder of freed parts.
    Zarel::FreePartBounce* Bounce() const {
        return level->GetComponentInChildren<Zarel::FreePartBounce>();
    }

    std::optional<Engine::Vector3> FoamPoint() const {
        return Zarel::BoxSolver::VisibleFoamPoint(*box);
    }

    bool TapFoam() {
        const std::optional<Engine::Vector3> point = FoamPoint();
        if (!point) return false;
        fingers.TapAt(*point);
        return true;
    }

    // Every flap folded; the level then tells the box.
    bool OpenFlaps() {
        const bool solved = Zarel::BoxSolver(*box, fingers).Solve(30).solved;
        box->SetSolved();
        return solved;
    }
};

} // namespace Test
