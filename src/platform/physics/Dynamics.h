#pragma once

// Internal to platform/physics: the simulated side of the physics world over
// Bullet. Nothing outside platform/physics includes this header.

#include "platform/math/Math.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ConvexHull.h"
#include "platform/scene/Ref.h"

#include <array>
#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class Collider;
class Rigidbody;

// What a Bullet shape was built from: the collider's own parameters and the scale
// of its transform. A change rebuilds the shape.
struct ShapeSignature {
    unsigned version = ~0u;
    Vector3 scale{0, 0, 0};
    bool operator==(const ShapeSignature&) const = default;
};

// A collider without a rigid body: a static Bullet object that follows its transform.
struct StaticProxy {
    Collider* collider = nullptr;
    ShapeSignature signature;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    std::uint64_t syncedShape = 0; // the collider's ShapeBuiltAt at the last sync
    bool inWorld = false;
};

// A rigid body: one Bullet body with a compound of its colliders' shapes, offset so
// that the body's origin is its centre of mass.
struct BodyProxy {
    Rigidbody* body = nullptr;
    std::vector<Collider*> colliders;       // every attached collider, in attachment order
    std::vector<ShapeSignature> signatures; // of `colliders`, at the last build
    std::vector<Collider*> childColliders;  // compound child i came from childColliders[i]
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    Vector3 centerOfMass{0, 0, 0}; // body-local
    bool customCenterOfMass = false;
    bool dirty = true;
    Vector3 velocityBeforeStep{0, 0, 0}; // the impact speed, for collision records
    Vector3 writtenPosition{0, 0, 0};    // the pose last written to the transform
    Quaternion writtenRotation{1, 0, 0, 0};
};

class Dynamics {
public:
    Dynamics();
    ~Dynamics();
    Dynamics(const Dynamics&) = delete;
    Dynamics& operator=(const Dynamics&) = delete;

    Vector3 Gravity() const { return gravity; }
    void SetGravity(const Vector3& value);
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    BodyProxy* AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);

    // Rebuilds the body when its colliders or settings changed; velocities survive.
    void Refresh(BodyProxy& proxy);
    void Step(float dt);

private:
    class LayerFilter;
    struct PendingCollision {
        Ref<Rigidbody> receiver;
        Collision collision;
    };

    Rigidbody* OwningBody(const Collider* collider) const;
    BodyProxy* FindBody(const Rigidbody* body) const;
    void Attach(Collider* collider, BodyProxy& proxy);
    bool DetachFromBodies(Collider* collider);
    void SyncStatic(StaticProxy& proxy);
    bool CollidersChanged(const BodyProxy& proxy) const;
    void Rebuild(BodyProxy& proxy);
    void ApplySettings(BodyProxy& proxy);
    void BeforeStep(BodyProxy& proxy, float dt);
    void AfterStep(BodyProxy& proxy);
    void CollectCollisionEnters();
    void DispatchCollisionEnters();

    Vector3 gravity{0, -9.81f, 0};
    std::array<std::uint32_t, 32> layerCollisions;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<LayerFilter> filter;
    std::vector<std::unique_ptr<StaticProxy>> statics;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> touching;
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> wasTouching;
    std::vector<PendingCollision> pending;
};

} // namespace Engine
