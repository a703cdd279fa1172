#pragma once

#include <optional>
#include <string>

#include "box/Box.h"
#include "box/BoxSolver.h"
#include "box/FreePartBounce.h"
#include "box/Styrofoam.h"
#include "framework/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/touch/TouchSimulator.h"
#include "support/BoxScene.h"

namespace Test {

// A generated box in the game scene, played with a simulated finger: parts and the foam
// are tapped where the camera shows them, as a player taps.
class PlayedBox : public BoxScene {
protected:
    // The level's holder of freed parts, as the level scene has one.
    Zarel::FreePartBounce* AddFreePartBounce() {
        return Make("FreePartBounce", level->transform())->AddComponent<Zarel::FreePartBounce>();
    }

    // Taps the part where the player sees it; false when it shows no such point.
    bool TapPart(const std::string& name) {
        Zarel::BoxPart* part = Part<Zarel::BoxPart>(name);
        const std::optional<Engine::Vector3> point = part ? Zarel::BoxSolver::VisiblePoint(*part) : std::nullopt;
        if (!point) return false;
        fingers.TapAt(*point);
        Settle();
        return true;
    }

    // A point of the foam whose screen ray meets the foam before anything else the
    // fingers can take hold of; none while cardboard hides all of it.
    std::optional<Engine::Vector3> FoamPoint() const {
        const Engine::Bounds bounds = box->Styro()->WorldBounds();
        const Engine::Vector3 c = bounds.center, e = bounds.extents * 0.98f;
        const Engine::Vector3 faces[] = {{c.x, c.y + e.y, c.z}, {c.x, c.y, c.z - e.z}, {c.x - e.x, c.y, c.z},
                                         {c.x + e.x, c.y, c.z}, {c.x, c.y, c.z + e.z}};
        for (const Engine::Vector3& face : faces) {
            const auto screen = Engine::TouchSimulator::ScreenPointOf(face);
            Engine::RaycastHit hit;
            const auto mask = Zarel::Base::LayerMaskExtensions::Mask(Zarel::Base::Layers::BoxPartTouch);
            if (screen && Engine::Physics::Raycast(camera->ScreenPointToRay(*screen), hit, 40, mask) &&
                hit.collider->GetComponentInParent<Zarel::Styrofoam>() == box->Styro())
                return face;
        }
        return std::nullopt;
    }

    bool TapFoam() {
        const std::optional<Engine::Vector3> point = FoamPoint();
        if (!point) return false;
        fingers.TapAt(*point);
        return true;
    }

    // Every flap folded, as the solver folds them; the level then tells the box.
    bool OpenFlaps() {
        const bool solved = Zarel::BoxSolver(*box, fingers).Solve(30).solved;
        box->SetSolved();
        return solved;
    }

    void Settle() { Zarel::BoxSolver(*box, fingers).WaitUntilSettled(); }

    Engine::TouchSimulator fingers{runtime};
};

} // namespace Test
