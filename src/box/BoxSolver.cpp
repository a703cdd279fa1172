/*
 * Finds points that the camera shows and plays a box by tapping them. NextTap pairs a part that
 * would accept a tap with a visible point on it; Solve taps there, steps frames until the box is
 * still and looks again, turning the box when it finds nothing. Visibility comes from sampling
 * touch shapes and casting camera rays on the BoxPartTouch layer, so a look is meaningful once the
 * parts have come to rest.
 */
#include "box/BoxSolver.h"

#include "box/Box.h"
#include "box/BoxPart.h"
#include "box/PartProbe.h"
#include "box/Styrofoam.h"
#include "framework/Layers.h"
#include "platform/camera/Camera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/touch/TouchSimulator.h"

#include <algorithm>

namespace Zarel {

namespace {
constexpr float TapRayLength = 40;
constexpr int GridSteps = 5;
constexpr float MinFacingCamera = 0.25f; // about 75 degrees from the view
constexpr float SameSpot = 0.01f;

// A player taps what faces them: the point itself is the first thing its screen ray
// meets on the touch layer, it belongs to the part, and its face is not seen edge on.
bool PlayerSees(const Engine::Vector3& world, const Engine::Vector3& faceNormal,
                const BoxPart& part) {
    const auto screen = Engine::TouchSimulator::ScreenPointOf(world);
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!screen || !camera) return false;
    const Engine::Vector3 toCamera = glm::normalize(camera->transform()->Position() - world);
    if (glm::dot(faceNormal, toCamera) < MinFacingCamera) return false;
    Engine::RaycastHit hit;
    const auto mask = Base::LayerMaskExtensions::Mask(Base::Layers::BoxPartTouch);
    // Owning the hit is not enough: the ray may strike a nearer face of the same part. The hit
    // must lie within 0.01 of the sampled point.
    return Engine::Physics::Raycast(camera->ScreenPointToRay(*screen), hit, TapRayLength, mask) &&
           PartProbe::OwnerOf(hit.collider) == &part && glm::distance(hit.point, world) < SameSpot;
}

// A grid over the two broad faces of a touch shape given by its corners in its own
// frame: the outer one (lowest local z, against the facing) first, then the inner one,
// seen through an opened box.
std::optional<Engine::Vector3> VisiblePointOn(const std::vector<Engine::Vector3>& points,
                                              const Engine::Transform* frame, const BoxPart& part) {
    if (points.empty()) return std::nullopt;
    // Starting from the first point instead of zero keeps the bounds tight for a shape that does
    // not contain its frame's origin.
    Engine::Vector3 low = points.front(), high = points.front();
    for (const Engine::Vector3& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    for (const float side : {-1.0f, 1.0f}) {
        const float z = side < 0 ? low.z : high.z;
        const Engine::Vector3 normal = side * frame->Forward();
        for (int i = 0; i < GridSteps; ++i) {
            for (int j = 0; j < GridSteps; ++j) {
                // Samples sit at the cell centres, 0.1, 0.3, 0.5, 0.7 and 0.9 of the width, which
                // keeps them off the rim, where a neighbour could catch the ray.
                const float u = (static_cast<float>(i) + 0.5f) / GridSteps;
                const float v = (static_cast<float>(j) + 0.5f) / GridSteps;
                // The sample lies on the shape's bounding box, not necessarily on the shape. Over
                // a notch or a slanted face the ray lands elsewhere and PlayerSees turns the point
                // down.
                const Engine::Vector3 world = frame->TransformPoint(
                    {glm::mix(low.x, high.x, u), glm::mix(low.y, high.y, v), z});
                if (PlayerSees(world, normal, part)) return world;
            }
        }
    }
    return std::nullopt;
}

// Gives a box collider's eight corners in its own frame, so that VisiblePointOn can treat it like
// a mesh's points.
std::vector<Engine::Vector3> Corners(const Engine::BoxCollider& box) {
    std::vector<Engine::Vector3> corners;
    const Engine::Vector3 half = box.Size() * 0.5f;
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f})
            for (const float z : {-1.0f, 1.0f})
                corners.push_back(box.Center() + half * Engine::Vector3(x, y, z));
    return corners;
}

// Flaps are nested, so a search below one part also returns the colliders of parts further down
// the tree. The owner check drops those.
bool IsTouchTarget(const Engine::Collider& touch, const BoxPart& part) {
    return touch.Enabled() && touch.Layer() == Base::Layers::BoxPartTouch &&
           PartProbe::OwnerOf(&touch) == &part && part.IsTapTarget(touch);
}
} // namespace

// The middles of the foam's faces, the top first: the block is tapped once the box is
// open, whichever way it is turned.
std::optional<Engine::Vector3> BoxSolver::VisibleFoamPoint(const Box& box) {
    const Styrofoam* foam = box.Styro();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!foam || !camera) return std::nullopt;
    const Engine::Bounds bounds = foam->WorldBounds();
    // The points are drawn in by 2 percent, so an extent of 1 puts a face's point at 0.98. The
    // test below asks which object the ray meets first, not how close the hit is to the point.
    const Engine::Vector3 c = bounds.center, e = bounds.extents * 0.98f;
    const Engine::Vector3 faces[] = {{c.x, c.y + e.y, c.z},
                                     {c.x, c.y, c.z - e.z},
                                     {c.x - e.x, c.y, c.z},
                                     {c.x + e.x, c.y, c.z},
                                     {c.x, c.y, c.z + e.z}};
    const auto mask = Base::LayerMaskExtensions::Mask(Base::Layers::BoxPartTouch);
    for (const Engine::Vector3& face : faces) {
        const auto screen = Engine::TouchSimulator::ScreenPointOf(face);
        Engine::RaycastHit hit;
        if (screen &&
            Engine::Physics::Raycast(camera->ScreenPointToRay(*screen), hit, TapRayLength, mask) &&
            hit.collider->GetComponentInParent<Styrofoam>() == foam)
            return face;
    }
    return std::nullopt;
}

BoxSolver::BoxSolver(Box& target, Engine::TouchSimulator& simulator)
    : box(target), fingers(simulator) {}

std::optional<Engine::Vector3> BoxSolver::VisiblePoint(BoxPart& part) {
    // Mesh colliders are tried before box colliders, and the first visible sample wins, not the
    // most central one.
    for (const Engine::MeshCollider* touch : part.GetComponentsInChildren<Engine::MeshCollider>()) {
        if (!IsTouchTarget(*touch, part)) continue;
        if (auto point = VisiblePointOn(touch->Points(), touch->transform(), part)) return point;
    }
    for (const Engine::BoxCollider* touch : part.GetComponentsInChildren<Engine::BoxCollider>()) {
        if (!IsTouchTarget(*touch, part)) continue;
        if (auto point = VisiblePointOn(Corners(*touch), touch->transform(), part)) return point;
    }
    return std::nullopt;
}

std::optional<SolverTap> BoxSolver::NextTap() const {
    for (BoxPart* part : box.GetComponentsInChildren<BoxPart>()) {
        // This check comes first because looking for a point can cost 50 rays per collider: two
        // faces of 25 samples.
        if (!part->TapWouldSucceed()) continue;
        if (auto point = VisiblePoint(*part)) return SolverTap{part, *point};
    }
    return std::nullopt;
}

std::vector<SolverTap> BoxSolver::WrongTaps() const {
    std::vector<SolverTap> taps;
    for (BoxPart* part : box.GetComponentsInChildren<BoxPart>()) {
        if (part->TapWouldSucceed()) continue;
        if (auto point = VisiblePoint(*part)) taps.push_back(SolverTap{part, *point});
    }
    return taps;
}

SolverReport BoxSolver::Solve(int maxTaps) {
    SolverReport report;
    int turnsWithoutTap = 0;
    // Points are world positions, so a part still moving could leave its point before the tap
    // lands.
    WaitUntilSettled();
    while (!box.IsSolved() && report.taps < maxTaps) {
        const std::optional<SolverTap> tap = NextTap();
        if (!tap) {
            // Fruitless looks at 0, 90, 180 and 270 degrees each lead to a turn. The fifth look,
            // back at the starting pose, ends the run. A tap in between resets the count, since it
            // may have freed something on a side already seen.
            if (turnsWithoutTap == TurnsBeforeGivingUp) break;
            Turn();
            ++turnsWithoutTap;
            ++report.turns;
            continue;
        }
        turnsWithoutTap = 0;
        report.tapped.push_back(tap->part->gameObject()->Name());
        fingers.TapAt(tap->point);
        ++report.taps;
        WaitUntilSettled();
    }
    // A turn steps just one frame, so the result is read after one more wait.
    WaitUntilSettled();
    report.solved = box.IsSolved();
    return report;
}

bool BoxSolver::Settled() const {
    if (box.IsShaking()) return false;
    const std::vector<BoxPart*> parts = box.GetComponentsInChildren<BoxPart>(true);
    // A tape counts as moving from its tap until it is handed to the removed parts, so the wait
    // covers the peel but not the flight after it.
    return std::none_of(parts.begin(), parts.end(), [](const BoxPart* p) { return p->IsMoving(); });
}

void BoxSolver::WaitUntilSettled() {
    // Time is counted in steps of a sixtieth of a second, about 300 at most. Running out is not
    // reported; the caller simply goes on.
    for (float waited = 0; !Settled() && waited < SettleLimitSeconds; waited += 1.0f / 60.0f)
        fingers.Step();
}

void BoxSolver::Turn() {
    box.transform()->Rotate(Engine::Vector3(0, 90, 0), Engine::Space::World);
    fingers.Step();
}

} // namespace Zarel
