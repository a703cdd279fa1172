#pragma once

#include "platform/event/Event.h"
#include "platform/math/Math.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Component.h"

namespace Engine {

class PhysicsWorld;
struct BodyProxy;

// How AddForce and friends read their argument: a force over the next step, an
// acceleration (mass ignored), an impulse, or a velocity change (mass ignored).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A simulated body made of the colliders on its object and its descendants (down
// to the next rigid body). A dynamic body writes its pose to its transform after
// every physics step; a kinematic one follows its transform. Moving the transform
// of a dynamic body by hand teleports it.
class Rigidbody final : public Component {
    ENGINE_TYPE(Rigidbody)
public:
    ~Rigidbody() override;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("mass", mass);
        v("drag", drag);
        v("angularDrag", angularDrag);
        v("useGravity", useGravity);
        v("isKinematic", isKinematic);
    }

    float Mass() const { return mass; }
    void SetMass(float value);
    // Linear and angular drag slow the body by v / (1 + drag * dt) every step.
    float Drag() const { return drag; }
    void SetDrag(float value) { drag = value; }
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value) { angularDrag = value; }
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value);

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& value);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& value);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // The force at a world point: it also turns the body about its centre of mass.
    // As a velocity change, the turn is (point - centre of mass) x force in radians
    // per second, independent of the body's inertia.
    void AddForceAtPosition(const Vector3& force, const Vector3& position,
                            ForceMode mode = ForceMode::Force);

    // In the body's local space (its transform without scale). By default the
    // volume-weighted centre of its colliders; ResetCenterOfMass returns to that.
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 WorldCenterOfMass() const;

    void WakeUp();
    void Sleep();
    bool IsSleeping() const;

    // Raised once when the body starts touching another collider.
    Event<const Collision&> onCollisionEnter;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Dynamics;
    BodyProxy* Proxy() const; // built and current, or null while the body is not simulated

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    PhysicsWorld* world = nullptr;
    BodyProxy* proxy = nullptr;
};

} // namespace Engine
