#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

enum class Space { World, Self };

// Position, rotation and scale in the hierarchy. Every scene object has exactly one.
// World values are derived from the parent chain on demand. Every change of a local
// value or of the parent takes a new stamp from one process-wide counter, so that a
// cache of a world pose (a collider's shape, the world matrix and rotation kept here)
// knows whether it still holds.
class Transform final : public Component {
    ENGINE_TYPE(Transform)
public:
    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    Vector3 LocalEulerAngles() const { return EulerFromQuat(localRotation); }
    void SetLocalPosition(const Vector3& p) { Assign(localPosition, p); }
    void SetLocalRotation(const Quaternion& r) { Assign(localRotation, glm::normalize(r)); }
    void SetLocalScale(const Vector3& s) { Assign(localScale, s); }
    void SetLocalEulerAngles(const Vector3& degrees) {
        Assign(localRotation, QuatFromEuler(degrees));
    }

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return EulerFromQuat(Rotation()); }
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& world);
    void SetRotation(const Quaternion& world);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(QuatFromEuler(degrees)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& r);

    Vector3 Forward() const { return Rotation() * Engine::Forward; }
    Vector3 Up() const { return Rotation() * Engine::Up; }
    Vector3 Right() const { return Rotation() * Engine::Right; }

    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const;
    Vector3 TransformVector(const Vector3& local) const;
    Vector3 InverseTransformVector(const Vector3& world) const;
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void Translate(const Vector3& delta, Space space = Space::Self);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Engine::Up);

    Transform* Parent() const { return parent; }
    Transform* Root();
    // Keeps the world pose unless told otherwise.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    template <class V> void Reflect(V&) {}

    // The counter's value now: a world pose read now is current at this stamp.
    static std::uint64_t CurrentStamp() { return stampCounter; }
    // Advances whenever a transform is attached to or detached from a parent or a
    // scene's roots: an order of objects taken at one value holds while it stands.
    static std::uint64_t HierarchyStamp() { return hierarchyCounter; }
    // Whether this transform or any ancestor changed after `stamp`.
    bool ChangedSince(std::uint64_t stamp) const {
        for (const Transform* t = this; t; t = t->parent)
            if (t->changeStamp > stamp) return true;
        return false;
    }

private:
    friend class GameObject;
    friend class Runtime;
    friend class SceneLoader;
    friend class ObjectCloner;
    void Detach();
    void Attach(Transform* newParent, int index);
    // This object and its descendants now belong to `scene`.
    void MoveSubtreeTo(Scene* scene);
    void Touch() { changeStamp = ++stampCounter; }
    // Writing an equal value is no change, so a tween that holds still keeps caches.
    template <class T> void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Touch();
    }

    // The world matrix and rotation as last derived, with the stamp each was read at:
    // the rules of a tap ask for the same poses many times while nothing moves. They
    // are computed exactly as they would be afresh, so a cached value is the same bits.
    struct WorldCache {
        Matrix4 matrix{1.0f};
        Quaternion rotation{1, 0, 0, 0};
        std::uint64_t matrixAt = 0; // 0: never read; every transform's own stamp is later
        std::uint64_t rotationAt = 0;
    };
    mutable WorldCache cached;

    static inline std::uint64_t stampCounter = 0;
    static inline std::uint64_t hierarchyCounter = 0;

    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1, 1, 1};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    std::uint64_t changeStamp = ++stampCounter;
};

} // namespace Engine
