/*
 * Keeps the tree of hinged cardboard pieces and answers the questions the fold rules ask about it.
 * Awake caches the mesh bounds, collider, parent and settings that later queries read, so it has
 * to run first; children register afterwards through AddChild. Fold checks combine that tree with
 * a fresh physics probe through the shared probeHits buffer, and the glue and surface walks go
 * breadth first over several flaps. The rest turns child orientation and mesh points into
 * directions and builds the collider that takes taps.
 */
#include "box/BoxSideBase.h"

#include "box/BoxSide.h"
#include "box/BoxTape.h"
#include "box/IgnorePartsBehaviour.h"
#include "data/Variables.h"
#include "framework/Layers.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <deque>

namespace Zarel {

namespace {
constexpr float SameFacing = 0.98f;
constexpr float OuterSide = -0.01f;

template <class T> bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
} // namespace

void BoxSideBase::Awake() {
    if (mesh) {
        meshBounds = mesh->LocalBounds();
        collider = mesh->GetComponent<Engine::BoxCollider>();
    }
    if (!mesh || !collider)
        Engine::Log::Error("BoxSideBase " + gameObject()->Name() +
                           ": needs a mesh whose object carries a BoxCollider");
    // The search begins one level up so that a piece cannot find itself; when nothing is found,
    // parent stays null and IsBottom() is true.
    if (Engine::Transform* up = transform()->Parent())
        parent = up->gameObject()->GetComponentInParent<BoxSideBase>();
    variables = Variables::Game();
    if (!variables)
        Engine::Log::Error("BoxSideBase " + gameObject()->Name() +
                           ": no Variables; default fold curves are used");
}

const BoxSideVars& BoxSideBase::Vars() const {
    // Being static, the fallback outlives the call, which matters because fold tweens keep a
    // pointer to a curve inside the returned settings.
    static const BoxSideVars fallback;
    return variables ? variables->boxSideVars : fallback;
}

const GameplayVars& BoxSideBase::Gameplay() const {
    static const GameplayVars fallback;
    return variables ? variables->gameplay : fallback;
}

void BoxSideBase::SetMaterials(ItemGroupDefinition* group) {
    BoxPart::SetMaterials(mesh.Get(), group);
}

Engine::Bounds BoxSideBase::WorldBounds() const {
    return mesh ? mesh->WorldBounds() : Engine::Bounds{};
}

void BoxSideBase::AddChild(BoxSide* child) {
    const bool known = std::any_of(children.begin(), children.end(),
                                   [&](const auto& c) { return c.Get() == child; });
    if (child && !known) children.emplace_back(child);
}

void BoxSideBase::RemoveChild(BoxSide* child) {
    std::erase_if(children, [&](const Engine::Ref<BoxSide>& c) { return c.Get() == child; });
}

Engine::Vector3 BoxSideBase::SideForward() const {
    return collider ? collider->transform()->Forward() : transform()->Forward();
}

bool BoxSideBase::HasActiveChildren() const {
    // A destroyed child leaves an empty Ref, which counts as gone, just as a folded one does.
    return std::any_of(children.begin(), children.end(), [](const Engine::Ref<BoxSide>& c) {
        return c && c->FoldState() == State::Standard;
    });
}

// The result is a vector of its own, not a view of probeHits, so a caller may probe again while
// walking it.
std::vector<BoxPart*> BoxSideBase::GetHoldingParts() {
    std::vector<BoxPart*> holding;
    if (!collider) return holding;
    PartProbe::ForEachHit(*collider, this, probeHits, [&](const ProbeHit& hit) {
        if (Holds(hit)) holding.push_back(hit.part);
    });
    return holding;
}

std::vector<BoxPart*> BoxSideBase::GetGlueParts() {
    std::vector<BoxPart*> gluing;
    if (!collider) return gluing;
    PartProbe::ForEachHit(*collider, this, probeHits, [&](const ProbeHit& hit) {
        if (Glues(hit)) gluing.push_back(hit.part);
    });
    return gluing;
}

// One probe answers both questions: the fold rules ask them together on every tap.
bool BoxSideBase::IsHeldOrGlued() {
    // Without a collider nothing can hold the piece, so CanFold then rests on state and children
    // alone.
    if (!collider) return false;
    bool found = false;
    PartProbe::ForEachHit(*collider, this, probeHits,
                          [&](const ProbeHit& hit) { found = found || Holds(hit) || Glues(hit); });
    return found;
}

bool BoxSideBase::Holds(const ProbeHit& hit) const {
    // Glue is excluded here and required in Glues, so no hit counts as both. With d = 1, a part at
    // z = -0.02 holds, while one at z = 0.005 does not; a tilt beyond about 11 degrees also rules
    // it out.
    return !hit.part->HasGlue() && hit.part != parent.Get() && hit.d > SameFacing &&
           hit.z < OuterSide;
}

bool BoxSideBase::Glues(const ProbeHit& hit) const {
    if (!hit.part->HasGlue() || hit.part == parent.Get()) return false;
    const auto* tape = dynamic_cast<const BoxTape*>(hit.part);
    // Glue binds when it lies at or outside the flap's plane and is not turned nearly opposite: z
    // = 0 with d = 0 binds, z = 0.05 does not. A part with AllDirections binds whatever these
    // tests say, the tape exception included.
    const bool bindsThisFlap = hit.z < 0.01f && hit.d > -0.7f && !(tape && tape->OnlyGlues(this));
    return hit.part->AllDirections() || bindsThisFlap;
}

int BoxSideBase::GetNrOfNotIgnoredHoldingSides(const BoxPart* ignoringPart) {
    const std::vector<BoxPart*> holding = GetHoldingParts();
    if (holding.empty()) return 0;
    // The ignore list belongs to the part that wants to fold, not to this side. Three holders of
    // which it ignores one give 2; without the behaviour all three count.
    const auto* ignore =
        ignoringPart ? ignoringPart->GetComponent<IgnorePartsBehaviour>() : nullptr;
    if (!ignore) return static_cast<int>(holding.size());
    return static_cast<int>(std::count_if(holding.begin(), holding.end(),
                                          [&](BoxPart* p) { return !ignore->IgnoresPart(p); }));
}

bool BoxSideBase::HasGluedChild() {
    // The walk starts with this side and passes through folded children too, so glue anywhere in
    // the subtree is found. NonFold uses that to choose the box shake over the wiggle.
    std::deque<BoxSideBase*> queue{this};
    while (!queue.empty()) {
        BoxSideBase* side = queue.front();
        queue.pop_front();
        if (side->HasGlueParts()) return true;
        for (const Engine::Ref<BoxSide>& child : side->children)
            if (child) queue.push_back(child.Get());
    }
    return false;
}

bool BoxSideBase::CanFold() {
    // The physics probe comes last, so it is skipped when state or children already forbid the
    // fold.
    return state == State::Standard && !HasActiveChildren() && !IsHeldOrGlued();
}

bool BoxSideBase::CanFoldIfChildrenFolded(const std::vector<BoxSideBase*>& aboutToFold) {
    if (state != State::Standard || IsHeldOrGlued()) return false;
    return std::all_of(children.begin(), children.end(), [&](const Engine::Ref<BoxSide>& c) {
        // Children in aboutToFold count as folded already: with A folded and B listed the answer
        // is true, but one more standing child makes it false. The explicit template argument lets
        // the BoxSide pointer convert to its base; deduction would fail on the two types.
        return !c || Contains<BoxSideBase>(aboutToFold, c.Get()) || c->FoldState() == State::Folded;
    });
}

bool BoxSideBase::IsInParentChainOfOther(const BoxPart* other) const {
    const auto* side = dynamic_cast<const BoxSideBase*>(other);
    // Starting at the other side's parent means a side is not in its own chain. Null or a part
    // that is no side gives false.
    for (const BoxSideBase* p = side ? side->Parent() : nullptr; p; p = p->Parent())
        if (p == this) return true;
    return false;
}

Base::Direction BoxSideBase::ChildDirection(const BoxSide* child) const {
    Engine::Vector3 up = transform()->InverseTransformDirection(child->transform()->Up());
    const float length = glm::length(up);
    up = length > 1e-5f ? up / length : Engine::Vector3(0);
    if (glm::dot(up, Engine::Vector3(1, 0, 0)) >= SameFacing) return Base::Direction::Right;
    if (glm::dot(up, Engine::Vector3(-1, 0, 0)) >= SameFacing) return Base::Direction::Left;
    // Up is also the fallback for whatever is not within about 11 degrees of the x axis, such as
    // (0.8, 0.6, 0) or a zero vector. Down is never returned, which is why GetFreeDirections
    // starts from three directions.
    return Base::Direction::Up;
}

std::vector<Base::Direction> BoxSideBase::GetFreeDirections() const {
    std::vector<Base::Direction> free{Base::Direction::Left, Base::Direction::Right,
                                      Base::Direction::Up};
    for (const Engine::Ref<BoxSide>& child : children) {
        if (!child) continue;
        free.erase(std::remove(free.begin(), free.end(), ChildDirection(child.Get())), free.end());
    }
    return free;
}

bool BoxSideBase::AreChildrenOnSameSide(const BoxSide* a, const BoxSide* b) const {
    return ChildDirection(a) == ChildDirection(b);
}

bool BoxSideBase::AreChildrenOnOppositeSide(const BoxSide* a, const BoxSide* b) const {
    return Base::DirectionHelper::IsOpposite(ChildDirection(a), ChildDirection(b));
}

std::vector<BoxSideBase*> BoxSideBase::GetSidesOnSurface() {
    const Engine::Vector3 facing = SideForward();
    std::vector<BoxSideBase*> surface;
    std::deque<BoxSideBase*> queue{this};
    auto visit = [&](BoxSideBase* s) {
        // Each candidate is compared with the starting side, not its neighbour, so small tilts
        // cannot add up: at 8 degrees per hinge the next flap passes (0.990) and the one after
        // fails (0.961).
        if (s && !Contains(surface, s) && glm::dot(s->SideForward(), facing) > SameFacing)
            queue.push_back(s);
    };
    while (!queue.empty()) {
        BoxSideBase* side = queue.front();
        queue.pop_front();
        // visit checks only sides already taken from the queue, so one may be queued twice; the
        // repeat is dropped here.
        if (Contains(surface, side)) continue;
        surface.push_back(side);
        visit(side->Parent());
        for (const Engine::Ref<BoxSide>& child : side->children)
            visit(child.Get());
    }
    return surface;
}

void BoxSideBase::PlayWrongTapFeedback() {
    PlayWrongFeedback(wrongFeedback.Get());
}

Engine::Vector3 BoxSideBase::PanelPosition(const Engine::Vector3& meshLocal) const {
    // The lower limit keeps a mesh with no extent on an axis from dividing by zero. For a mesh 2
    // wide, centred on x = 0, and 3 high from y = 0, the point (1, 3, z) becomes (0.5, 1, z); z
    // stays unscaled.
    const Engine::Vector3 size = glm::max(meshBounds.Size(), Engine::Vector3(1e-6f));
    return {(meshLocal.x - meshBounds.center.x) / size.x,
            (meshLocal.y - meshBounds.Min().y) / size.y, meshLocal.z};
}

Base::Direction BoxSideBase::PositionToDirection(const Engine::Vector3& p) {
    if (p.x < -0.4f && p.y < 0.98f) return Base::Direction::Left;
    if (p.x > 0.4f && p.y < 0.98f) return Base::Direction::Right;
    // The top strip wins over the side strips, so the corner (0.45, 0.99) is Up. The middle of the
    // panel, such as (0, 0.5), falls through to Down along with the hinge.
    if (p.y > 0.98f) return Base::Direction::Up;
    return Base::Direction::Down;
}

Engine::Vector3 BoxSideBase::DirectionToPosition(Base::Direction direction) {
    switch (direction) {
    case Base::Direction::Up:
        return {0, 1, 0};
    case Base::Direction::Left:
        return {-0.5f, 0.5f, 0};
    case Base::Direction::Right:
        return {0.5f, 0.5f, 0};
    case Base::Direction::Down:
        // Down shares the final return: the origin is the middle of the hinge in panel space.
        break;
    }
    return {0, 0, 0};
}

Engine::Vector3 BoxSideBase::DirectionToMeshEdgePositions(Base::Direction direction) const {
    switch (direction) {
    case Base::Direction::Right:
        return {meshBounds.Max().x, meshBounds.center.y, 0};
    case Base::Direction::Left:
        return {meshBounds.Min().x, meshBounds.center.y, 0};
    case Base::Direction::Up:
        return {0, meshBounds.Max().y, 0};
    case Base::Direction::Down:
        break;
    }
    return {0, 0, 0};
}

void BoxSideBase::SetTouchInteractable(bool interactable,
                                       Engine::Ref<Engine::MeshCollider>& touch) {
    // touch is the caller's own member, taken by reference so that the collider made on first need
    // is stored there and reused on later calls.
    BoxPart::SetInteractable(interactable);
    if (!interactable) {
        if (touch) touch->SetEnabled(false);
        SetSelectableEnabled(false);
        return;
    }
    if (!touch && mesh) touch = CreateTouchCollider(*mesh, gameObject()->Name() + "_touch");
    CreateSelectable(true);
    SetSelectableEnabled(true);
}

Engine::MeshCollider* BoxSideBase::CreateTouchCollider(const Engine::MeshRenderer& renderer,
                                                       const std::string& name) {
    Engine::GameObject* touch = Engine::GameObject::Create(name, renderer.transform());
    touch->SetLayer(Base::Layers::BoxPartTouch);
    // The identity local pose under the renderer lets the mesh positions serve unchanged as hull
    // points.
    touch->transform()->SetLocalPosition(Engine::Vector3(0));
    touch->transform()->SetLocalRotation(Engine::IdentityRotation());
    auto* hull = touch->AddComponent<Engine::MeshCollider>();
    hull->SetPoints(renderer.Mesh().positions);
    return hull;
}

} // namespace Zarel
