/*
 * Derives world poses from local values up the parent chain, turns world values back into local
 * ones, and keeps parents, child lists and scene roots in agreement. World setters convert through
 * the parent and end in Assign, which takes a new stamp only when the value differs. Rotation and
 * LocalToWorldMatrix compare stamps along the chain to decide whether their caches still hold.
 * Moves in the tree run Detach before Attach, because Detach needs the old parent or scene to find
 * the list to leave.
 */
#include "platform/scene/Transform.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_COMPONENT(Transform)

Vector3 Transform::Position() const {
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

Quaternion Transform::Rotation() const {
    if (!parent) return localRotation;
    // A change counts only if its stamp is greater than the cached one: a rotation cached at 7
    // holds until this transform or an ancestor takes 8 or later. Changes elsewhere raise the
    // counter without making this cache stale.
    if (ChangedSince(cached.rotationAt)) {
        cached.rotation = parent->Rotation() * localRotation;
        cached.rotationAt = CurrentStamp();
    }
    return cached.rotation;
}

Vector3 Transform::LossyScale() const {
    // Multiplies axis by axis and leaves rotation out, so under a rotated, unevenly scaled parent
    // it only approximates the matrix.
    return parent ? parent->LossyScale() * localScale : localScale;
}

void Transform::SetPosition(const Vector3& world) {
    Assign(localPosition, parent ? parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const Quaternion& world) {
    Assign(localRotation,
           glm::normalize(parent ? glm::inverse(parent->Rotation()) * world : world));
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r) {
    SetPosition(p);
    SetRotation(r);
}

Matrix4 Transform::LocalToWorldMatrix() const {
    if (ChangedSince(cached.matrixAt)) {
        const Matrix4 local = TRS(localPosition, localRotation, localScale);
        cached.matrix = parent ? parent->LocalToWorldMatrix() * local : local;
        cached.matrixAt = CurrentStamp();
    }
    return cached.matrix;
}

Matrix4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(WorldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return glm::inverse(Rotation()) * world;
}

Vector3 Transform::TransformVector(const Vector3& local) const {
    return Vector3(LocalToWorldMatrix() * Vector4(local, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    return Vector3(WorldToLocalMatrix() * Vector4(world, 0.0f));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    const Quaternion delta = QuatFromEuler(eulerDegrees);
    // A delta on the right turns about the object's own axes, one on the left of the world
    // rotation about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation * delta);
    else
        SetRotation(delta * Rotation());
}

void Transform::Translate(const Vector3& delta, Space space) {
    // TransformDirection ignores scale, so (1, 0, 0) in Self space moves one world unit even if
    // the object's scale is 2.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    SetRotation(LookRotation(worldTarget - Position(), worldUp));
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent)
        t = t->parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent ? parent->children : std::vector<Transform*>{};
    if (!parent) {
        const auto& roots = gameObject()->GetScene()->Roots();
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    // Detach clears the parent, so it is kept here first. The index counts the list without this
    // child: in A, B, C, moving A to 2 gives B, C, A. Attach takes a negative index as "append",
    // hence the clamp to 0.
    Transform* p = parent;
    Detach();
    Attach(p, std::max(index, 0));
}

void Transform::SetAsLastSibling() {
    Transform* p = parent;
    Detach();
    Attach(p, -1);
}

// Takes the first child of each name and never backtracks to a later namesake. An empty path gives
// this transform itself, and "A/" gives the same as "A".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view childName = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children)
            if (child->gameObject()->Name() == childName) {
                next = child;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at this transform, so it counts as its own child; SetParent thereby also
    // refuses an object as its own parent.
    for (const Transform* t = this; t; t = t->parent)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("cannot parent " + gameObject()->Name() + " under its own descendant");
        return;
    }
    // Read before Detach, while the old parent still defines the world pose.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    Detach();
    Attach(newParent, -1);
    if (worldPositionStays) {
        SetPositionAndRotation(worldPosition, worldRotation);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1);
        // Divides by the parent's size and restores its sign: world 2 under parent -4 gives 2 / 4
        // * -1 = -0.5. A parent axis of zero gives 0, not a division by zero.
        Assign(localScale, worldScale / glm::max(glm::abs(parentScale), Vector3(1e-9f)) *
                               glm::sign(parentScale));
    }
    gameObject()->RefreshActiveInHierarchy(true);
}

void Transform::Detach() {
    ++hierarchyCounter;
    if (parent) {
        auto& list = parent->children;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        parent = nullptr;
    } else if (Scene* scene = gameObject()->GetScene()) {
        scene->RemoveRoot(gameObject());
    }
}

void Transform::MoveSubtreeTo(Scene* scene) {
    gameObject()->scene = scene;
    for (Transform* child : children)
        child->MoveSubtreeTo(scene);
}

void Transform::Attach(Transform* newParent, int index) {
    parent = newParent;
    ++hierarchyCounter;
    // One stamp here covers the whole subtree, since ChangedSince also looks at ancestors.
    Touch();
    if (newParent) {
        auto& list = newParent->children;
        if (index < 0 || index > static_cast<int>(list.size()))
            list.push_back(this);
        else
            list.insert(list.begin() + index, this);
        MoveSubtreeTo(newParent->gameObject()->GetScene());
    } else if (Scene* scene = gameObject()->GetScene()) {
        scene->AddRoot(gameObject(), index);
    }
}

} // namespace Engine
