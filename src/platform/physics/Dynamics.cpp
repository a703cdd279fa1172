/*
 * Simulates rigid bodies with Bullet and reports where they start to touch. A collider belongs to
 * the nearest registered body at or above it in the hierarchy, and otherwise becomes a static
 * object; adding or removing a body moves colliders between the two lists. Step carries the state
 * round: transforms and settings go into Bullet, the world advances once, poses come back to the
 * transforms, and new contacts are collected and then dispatched. Changes mostly just mark a body
 * dirty, and the next Refresh rebuilds it. Bullet holds raw pointers to the proxies, so these live
 * behind unique_ptr and their objects leave the world before they are destroyed.
 */
#include "platform/physics/Dynamics.h"

#include "platform/physics/BulletShapes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cstdint>

namespace Engine {
namespace {

using namespace BulletShapes;

// Told apart through the user index of a Bullet object; its user pointer is the proxy.
constexpr int StaticTag = 1;
constexpr int BodyTag = 2;
// Contacts closer than this count as touching for collision-enter events.
constexpr btScalar TouchDistance = 0.001f;
// A body falls asleep after this long below these speeds (metres, radians per second).
constexpr btScalar SleepDelay = 0.4f;
constexpr btScalar SleepLinearSpeed = 0.1f;
constexpr btScalar SleepAngularSpeed = 0.1f;

// Holds no position or rotation, so moving a static collider keeps its Bullet shape and only a
// changed parameter or scale makes a new one.
ShapeSignature SignatureOf(const Collider& c) {
    return {c.ShapeVersion(), c.transform()->LossyScale()};
}

// Orders the two addresses so that a pair has one key whichever object Bullet lists first: (0x20,
// 0x10) and (0x10, 0x20) both give (0x10, 0x20).
std::pair<std::uintptr_t, std::uintptr_t> PairKey(const void* a, const void* b) {
    const auto x = reinterpret_cast<std::uintptr_t>(a), y = reinterpret_cast<std::uintptr_t>(b);
    return {std::min(x, y), std::max(x, y)};
}

// Bullet's default pools hold 4,096 contact manifolds and as many collision algorithms,
// megabytes that it prepares whenever a world is made. Past its pools Bullet takes them
// from the heap, so smaller pools change where they live, not what the world does.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 512;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return sizes;
}

// A manifold may also hold points that are still apart. The distance is negative when the shapes
// overlap, so an overlap counts, a gap of 0.0005 counts and one of 0.002 does not. The result
// points into the manifold and is read before the next step changes it.
const btManifoldPoint* FirstTouch(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() <= TouchDistance)
            return &manifold.getContactPoint(i);
    return nullptr;
}

// The collider behind a Bullet object; for a body, the compound child `index`.
Collider* ColliderOf(const btCollisionObject& object, int index) {
    if (object.getUserIndex() == StaticTag)
        return static_cast<const StaticProxy*>(object.getUserPointer())->collider;
    const auto* body = static_cast<const BodyProxy*>(object.getUserPointer());
    // childColliders leaves out triggers and colliders without a shape, so a compound index must
    // be looked up there and not in `colliders`. An index that names no child falls back to the
    // first attached collider.
    if (index >= 0 && index < static_cast<int>(body->childColliders.size()))
        return body->childColliders[static_cast<std::size_t>(index)];
    return body->colliders.empty() ? nullptr : body->colliders.front();
}

// Before the step's solver stopped it: the speed of the impact.
Vector3 VelocityOf(const btCollisionObject& object) {
    if (object.getUserIndex() != BodyTag) return Vector3(0);
    return static_cast<const BodyProxy*>(object.getUserPointer())->velocityBeforeStep;
}

// The pose of a body's centre of mass, from its transform.
btTransform BodyPose(const BodyProxy& proxy) {
    const Transform* t = proxy.body->transform();
    const Quaternion rotation = t->Rotation();
    // AfterStep undoes this offset. With the body at (0, 5, 0), unrotated, and its centre of mass
    // at (0, 1, 0), Bullet gets (0, 6, 0).
    return Pose(t->Position() + rotation * proxy.centerOfMass, rotation);
}

// Bullet's world, except that a step does not work out the bounds of the static
// objects again: they change only when SyncStatic moves or rebuilds one, which updates
// them then, and most of the scene is static.
class StepWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* object = m_collisionObjects[i];
            if (object->getUserIndex() != StaticTag &&
                (m_forceUpdateAllAabbs || object->isActive()))
                updateSingleAabb(object);
        }
    }
};

} // namespace

// Keeps layer pairs that the world's layer matrix excludes out of the broadphase.
class Dynamics::LayerFilter final : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const Dynamics& owner) : dynamics(owner) {}

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // An installed callback replaces Bullet's own group and mask test, so that test is
        // repeated here; without it static objects would pair with each other.
        const bool groups = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                            (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
        return groups && dynamics.LayersCollide(LayerOf(*a), LayerOf(*b));
    }

private:
    // All colliders of a body take the layer of the body's game object, whatever layer their own
    // objects have.
    static int LayerOf(const btBroadphaseProxy& proxy) {
        const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
        if (object->getUserIndex() == StaticTag)
            return static_cast<const StaticProxy*>(object->getUserPointer())->collider->Layer();
        return static_cast<const BodyProxy*>(object->getUserPointer())->body->gameObject()->Layer();
    }
    const Dynamics& dynamics;
};

Dynamics::Dynamics()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world(std::make_unique<StepWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                        configuration.get())),
      filter(std::make_unique<LayerFilter>(*this)) {
    // Row a, bit b tells whether layers a and b collide; at first every pair does.
    layerCollisions.fill(~0u);
    world->setGravity(ToBullet(gravity));
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    // This is a global of Bullet, shared by every world in the process.
    gDeactivationTime = SleepDelay;
}

// The proxies are declared after the world and so are destroyed before it. A body that was not yet
// refreshed has no Bullet object to remove.
Dynamics::~Dynamics() {
    // Bullet's world walks its objects when it dies, so they leave it first.
    for (auto& body : bodies)
        if (body->rigid) world->removeRigidBody(body->rigid.get());
    for (auto& s : statics)
        if (s->inWorld) world->removeCollisionObject(s->object.get());
}

// Bodies ignore the world's gravity and carry their own, so each is marked dirty for ApplySettings
// to hand it the new value at the next Refresh.
void Dynamics::SetGravity(const Vector3& value) {
    gravity = value;
    world->setGravity(ToBullet(value));
    for (auto& body : bodies)
        body->dirty = true;
}

// Writes both halves to keep the matrix symmetric: for layers 2 and 5 it changes bit 5 of row 2
// and bit 2 of row 5. Layers outside 0 to 31 are ignored, and LayersCollide lets them collide with
// everything.
void Dynamics::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    const auto set = [&](int row, int column) {
        if (collide)
            layerCollisions[static_cast<std::size_t>(row)] |= 1u << column;
        else
            layerCollisions[static_cast<std::size_t>(row)] &= ~(1u << column);
    };
    set(a, b);
    set(b, a);
}

bool Dynamics::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return ((layerCollisions[static_cast<std::size_t>(a)] >> b) & 1u) != 0;
}

// Searches from the collider's own object up to the root, so the nearest body wins. A Rigidbody
// whose proxy is null is passed over, which AddBody and RemoveBody rely on when they hand
// colliders over.
Rigidbody* Dynamics::OwningBody(const Collider* collider) const {
    for (const Transform* t = collider->transform(); t; t = t->Parent())
        for (Rigidbody* body : t->gameObject()->GetComponents<Rigidbody>())
            if (body->proxy) return body;
    return nullptr;
}

BodyProxy* Dynamics::FindBody(const Rigidbody* body) const {
    for (const auto& proxy : bodies)
        if (proxy->body == body) return proxy.get();
    return nullptr;
}

void Dynamics::Attach(Collider* collider, BodyProxy& proxy) {
    proxy.colliders.push_back(collider);
    proxy.dirty = true;
}

void Dynamics::AddCollider(Collider* collider) {
    if (Rigidbody* owner = OwningBody(collider)) {
        Attach(collider, *owner->proxy);
        return;
    }
    auto proxy = std::make_unique<StaticProxy>();
    proxy->collider = collider;
    // The proxy has no Bullet object yet; SyncStatic makes it in the next step that has a body.
    statics.push_back(std::move(proxy));
}

bool Dynamics::DetachFromBodies(Collider* collider) {
    for (auto& body : bodies) {
        auto it = std::find(body->colliders.begin(), body->colliders.end(), collider);
        if (it == body->colliders.end()) continue;
        body->colliders.erase(it);
        body->dirty = true;
        return true;
    }
    return false;
}

void Dynamics::RemoveCollider(Collider* collider) {
    auto it = std::find_if(statics.begin(), statics.end(),
                           [&](const auto& s) { return s->collider == collider; });
    if (it == statics.end()) {
        DetachFromBodies(collider);
        return;
    }
    // The world holds a raw pointer to the object, so it must let go before the erase destroys the
    // proxy.
    if ((*it)->inWorld) world->removeCollisionObject((*it)->object.get());
    statics.erase(it);
}

BodyProxy* Dynamics::AddBody(Rigidbody* body) {
    bodies.push_back(std::make_unique<BodyProxy>());
    BodyProxy* proxy = bodies.back().get();
    proxy->body = body;
    // Must be set before the loops below, because OwningBody sees only bodies that have a proxy.
    body->proxy = proxy;
    // Take over every collider that belongs to this body now.
    for (auto it = statics.begin(); it != statics.end();) {
        if (OwningBody((*it)->collider) != body) {
            ++it;
            continue;
        }
        Attach((*it)->collider, *proxy);
        if ((*it)->inWorld) world->removeCollisionObject((*it)->object.get());
        it = statics.erase(it);
    }
    for (auto& other : bodies) {
        if (other.get() == proxy) continue;
        // A new body can sit between a collider and the body that held it until now. The partition
        // gathers such colliders at the end and keeps the attachment order on both sides.
        auto moved = std::stable_partition(other->colliders.begin(), other->colliders.end(),
                                           [&](Collider* c) { return OwningBody(c) != body; });
        if (moved == other->colliders.end()) continue;
        for (auto it = moved; it != other->colliders.end(); ++it)
            Attach(*it, *proxy);
        other->colliders.erase(moved, other->colliders.end());
        other->dirty = true;
    }
    return proxy;
}

void Dynamics::RemoveBody(Rigidbody* body) {
    auto it =
        std::find_if(bodies.begin(), bodies.end(), [&](const auto& b) { return b->body == body; });
    if (it == bodies.end()) return;
    std::unique_ptr<BodyProxy> proxy = std::move(*it);
    bodies.erase(it);
    // With the pointer cleared and the proxy out of the list, AddCollider below gives each
    // collider to the next body further up, or makes it static.
    body->proxy = nullptr;
    if (proxy->rigid) {
        world->removeRigidBody(proxy->rigid.get());
        // The keys are addresses, and a later body may be allocated at the same one; a leftover
        // pair would hide its first touch. Erasing keeps the list sorted for the binary search.
        std::erase_if(wasTouching,
                      [key = reinterpret_cast<std::uintptr_t>(proxy->rigid.get())](
                          const auto& pair) { return pair.first == key || pair.second == key; });
    }
    for (Collider* c : proxy->colliders)
        AddCollider(c);
}

bool Dynamics::CollidersChanged(const BodyProxy& proxy) const {
    if (proxy.signatures.size() != proxy.colliders.size()) return true;
    for (std::size_t i = 0; i < proxy.colliders.size(); ++i)
        if (!(SignatureOf(*proxy.colliders[i]) == proxy.signatures[i])) return true;
    return false;
}

// Must run before BeforeStep, which uses the Bullet body that the first rebuild creates.
void Dynamics::Refresh(BodyProxy& proxy) {
    if (proxy.dirty || CollidersChanged(proxy)) Rebuild(proxy);
}

// Takes the body out of the world, builds a new compound around the centre of mass, and adds the
// body again. The btRigidBody itself is kept, so its address, which keys the touching pairs,
// survives and a rebuild does not make a lasting contact look new.
void Dynamics::Rebuild(BodyProxy& proxy) {
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    if (proxy.rigid) {
        linear = proxy.rigid->getLinearVelocity();
        angular = proxy.rigid->getAngularVelocity();
        world->removeRigidBody(proxy.rigid.get());
    }
    const Transform* t = proxy.body->transform();
    // The inverse pose carries world frames into the body's: with the body at (1, 0, 0),
    // unrotated, a shape at (3, 0, 0) gets the local position (2, 0, 0).
    const btTransform toBody = Pose(t->Position(), t->Rotation()).inverse();

    struct Child {
        btTransform local;
        std::unique_ptr<btCollisionShape> shape;
        Collider* collider;
    };
    std::vector<Child> children;
    proxy.signatures.clear();
    double volume = 0;
    Vec3d weighted{0.0};
    for (Collider* c : proxy.colliders) {
        // Recorded before triggers are skipped: CollidersChanged expects one signature per
        // attached collider, and a missing one would force a rebuild at every Refresh.
        proxy.signatures.push_back(SignatureOf(*c));
        const WorldShape* shape = c->IsTrigger() ? nullptr : c->CurrentShape();
        if (!shape) continue;
        Child child{toBody * NaturalFrame(*shape), Make(*shape), c};
        const double v = Volume(*shape);
        volume += v;
        // The centre of mass is the volume-weighted mean of the shapes' origins: volume 1 at x = 0
        // and volume 3 at x = 4 give 12 / 4 = 3. Without any volume it falls back to the body's
        // own origin.
        weighted += v * Vec3d(FromBullet(child.local.getOrigin()));
        children.push_back(std::move(child));
    }
    if (!proxy.customCenterOfMass)
        proxy.centerOfMass = volume > 0 ? Vector3(weighted / volume) : Vector3(0);

    auto compound = std::make_unique<btCompoundShape>();
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<Collider*> owners;
    for (Child& child : children) {
        // Bullet turns a body about its origin, so the children move back by the centre of mass:
        // with that at x = 3, children at 0 and 4 end up at -3 and 1.
        child.local.setOrigin(child.local.getOrigin() - ToBullet(proxy.centerOfMass));
        compound->addChildShape(child.local, child.shape.get());
        shapes.push_back(std::move(child.shape));
        // Pushed in step with addChildShape, so the child index Bullet reports for a contact finds
        // its collider in ColliderOf.
        owners.push_back(child.collider);
    }
    if (!proxy.rigid) {
        proxy.rigid = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(1, nullptr, compound.get()));
        proxy.rigid->setUserPointer(&proxy);
        proxy.rigid->setUserIndex(BodyTag);
    } else {
        proxy.rigid->setCollisionShape(compound.get());
    }
    // The Bullet body already refers to the new compound here, so the old one and its child shapes
    // can go.
    proxy.compound = std::move(compound);
    proxy.shapes = std::move(shapes);
    proxy.childColliders = std::move(owners);

    const btTransform pose = BodyPose(proxy);
    proxy.rigid->setWorldTransform(pose);
    proxy.rigid->setInterpolationWorldTransform(pose);
    // Has to come before addRigidBody, which picks the collision group by the kinematic flag and
    // would otherwise give the body the world's gravity. It also has to follow the pose, from
    // which the world inertia is worked out.
    ApplySettings(proxy);
    proxy.rigid->setLinearVelocity(linear);
    proxy.rigid->setAngularVelocity(angular);
    world->addRigidBody(proxy.rigid.get());
    // Recording the current pose keeps BeforeStep from taking it for a move made from outside.
    proxy.writtenPosition = t->Position();
    proxy.writtenRotation = t->Rotation();
    proxy.dirty = false;
}

void Dynamics::ApplySettings(BodyProxy& proxy) {
    const Rigidbody& body = *proxy.body;
    btRigidBody& rigid = *proxy.rigid;
    const int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.isKinematic) {
        // A kinematic body follows its transform: mass 0 means that no contact can push it, and it
        // must not sleep or it would stop following.
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setMassProps(0, btVector3(0, 0, 0));
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid.setCollisionFlags(flags);
        // Bullet takes a mass of 0 for a static body, so zero and negative masses are raised to a
        // tiny positive one.
        const btScalar mass = std::max(body.mass, 1e-7f);
        // Stands in when the compound has no children, so that the body still has a finite inertia
        // to turn with.
        btVector3 inertia(mass, mass, mass);
        if (proxy.compound->getNumChildShapes() > 0)
            proxy.compound->calculateLocalInertia(mass, inertia);
        rigid.setMassProps(mass, inertia);
        // Only the forced call leaves DISABLE_DEACTIVATION; activate alone would keep a formerly
        // kinematic body awake for good.
        if (rigid.getActivationState() == DISABLE_DEACTIVATION)
            rigid.forceActivationState(ACTIVE_TAG);
        rigid.activate(true);
    }
    rigid.updateInertiaTensor();
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Bullet turns this acceleration into a force with the current mass, so it has to follow
    // setMassProps.
    rigid.setGravity(body.useGravity ? ToBullet(gravity) : btVector3(0, 0, 0));
    rigid.setDamping(0, 0); // drag is ours, applied before each step
    rigid.setSleepingThresholds(SleepLinearSpeed, SleepAngularSpeed);
}

// Brings one static object up to date at the least cost: nothing while the shape is unchanged, a
// new pose when it only moved, a new Bullet shape when its signature differs. A collider without a
// shape leaves the world but keeps its object for later.
void Dynamics::SyncStatic(StaticProxy& proxy) {
    const WorldShape* current = proxy.collider->CurrentShape();
    if (!current) {
        if (proxy.inWorld) world->removeCollisionObject(proxy.object.get());
        proxy.inWorld = false;
        return;
    }
    // Most statics stand still: while the shape is the one synced last, nothing moved.
    if (proxy.inWorld && proxy.syncedShape == proxy.collider->ShapeBuiltAt() &&
        proxy.signature.version == proxy.collider->ShapeVersion())
        return;
    proxy.syncedShape = proxy.collider->ShapeBuiltAt();
    const WorldShape& shape = *current;
    const ShapeSignature signature = SignatureOf(*proxy.collider);
    if (!proxy.object || !(signature == proxy.signature)) {
        // The object leaves the world while its old shape still exists, and the block below adds
        // it again with the new one.
        if (proxy.inWorld) world->removeCollisionObject(proxy.object.get());
        proxy.inWorld = false;
        proxy.shape = Make(shape);
        if (!proxy.object) {
            proxy.object = std::make_unique<btCollisionObject>();
            proxy.object->setUserPointer(&proxy);
            proxy.object->setUserIndex(StaticTag);
        }
        proxy.object->setCollisionShape(proxy.shape.get());
        // A trigger still gets overlaps in Bullet but does not push anything, and
        // CollectCollisionEnters skips it.
        const int trigger =
            proxy.collider->IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
        proxy.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | trigger);
        proxy.signature = signature;
    }
    const btTransform pose = NaturalFrame(shape);
    if (!proxy.inWorld) {
        proxy.object->setWorldTransform(pose);
        // The mask leaves out the static group, so two static objects do not become a pair.
        world->addCollisionObject(proxy.object.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        proxy.inWorld = true;
    } else if (!(proxy.object->getWorldTransform() == pose)) {
        proxy.object->setWorldTransform(pose);
        world->updateSingleAabb(proxy.object.get());
    }
}

void Dynamics::BeforeStep(BodyProxy& proxy, float dt) {
    btRigidBody& rigid = *proxy.rigid;
    const Rigidbody& body = *proxy.body;
    if (body.isKinematic) {
        // Bullet derives the kinematic velocity from the previous pose to this one.
        rigid.setWorldTransform(BodyPose(proxy));
        proxy.velocityBeforeStep = FromBullet(rigid.getLinearVelocity());
        return;
    }
    const Transform* t = body.transform();
    // AfterStep recorded the pose it wrote, so any difference means that something else moved the
    // transform. Bullet then takes that pose as a jump, and the body wakes.
    if (t->Position() != proxy.writtenPosition || t->Rotation() != proxy.writtenRotation) {
        const btTransform pose = BodyPose(proxy);
        rigid.setWorldTransform(pose);
        rigid.setInterpolationWorldTransform(pose);
        rigid.activate(true);
        proxy.writtenPosition = t->Position();
        proxy.writtenRotation = t->Rotation();
    }
    if (rigid.isActive()) {
        // Dividing keeps the direction however large the drag or the step: at drag 4 and dt 0.5 a
        // speed of 10 becomes 10 / 3, where multiplying by 1 - drag * dt would give -10. Sleeping
        // bodies are left alone.
        rigid.setLinearVelocity(rigid.getLinearVelocity() / (1 + body.drag * dt));
        rigid.setAngularVelocity(rigid.getAngularVelocity() / (1 + body.angularDrag * dt));
    }
    proxy.velocityBeforeStep = FromBullet(rigid.getLinearVelocity());
}

// A kinematic body is driven by its transform and a sleeping one has not moved, so neither is
// written back.
void Dynamics::AfterStep(BodyProxy& proxy) {
    const btRigidBody& rigid = *proxy.rigid;
    if (proxy.body->isKinematic || !rigid.isActive()) return;
    Transform* t = proxy.body->transform();
    const Quaternion rotation = FromBullet(rigid.getWorldTransform().getRotation());
    t->SetPositionAndRotation(FromBullet(rigid.getWorldTransform().getOrigin()) -
                                  rotation * proxy.centerOfMass,
                              rotation);
    // Read back from the transform instead of taken from Bullet: the setter may round, and
    // BeforeStep compares exactly.
    proxy.writtenPosition = t->Position();
    proxy.writtenRotation = t->Rotation();
}

// The order matters: statics and bodies must be current before the world advances, and the poses
// are written back before the handlers run, so that they see where the bodies ended up.
void Dynamics::Step(float dt) {
    // Without a body nothing moves, and the colliders need no Bullet pose.
    if (bodies.empty()) {
        wasTouching.clear();
        return;
    }
    for (auto& s : statics)
        SyncStatic(*s);
    for (auto& body : bodies) {
        Refresh(*body);
        BeforeStep(*body, dt);
    }
    // With 0 substeps Bullet advances once by exactly dt, instead of saving up time for fixed
    // steps.
    world->stepSimulation(dt, 0);
    for (auto& body : bodies)
        AfterStep(*body);
    CollectCollisionEnters();
    DispatchCollisionEnters();
}

// Finds the pairs that touch now and did not after the previous step. Two bodies give two records,
// one from each side; a body on a static collider gives one, since only bodies receive events.
void Dynamics::CollectCollisionEnters() {
    touching.clear();
    pending.clear();
    const auto queue = [&](const btCollisionObject& self, const btCollisionObject& other,
                           const btManifoldPoint& contact, bool selfIsFirst) {
        if (self.getUserIndex() != BodyTag) return;
        Collision c;
        // The first object's child is m_index0 and the second's m_index1, so the other side's
        // index is the opposite of one's own.
        c.collider = ColliderOf(other, selfIsFirst ? contact.m_index1 : contact.m_index0);
        if (other.getUserIndex() == BodyTag)
            c.rigidbody = static_cast<const BodyProxy*>(other.getUserPointer())->body;
        c.point =
            FromBullet(selfIsFirst ? contact.getPositionWorldOnA() : contact.getPositionWorldOnB());
        // Bullet's normal points from the second object to the first.
        c.normal = FromBullet(selfIsFirst ? contact.m_normalWorldOnB : -contact.m_normalWorldOnB);
        // Seen from the receiver: a body falling at (0, -5, 0) onto something static records (0,
        // -5, 0).
        c.relativeVelocity = VelocityOf(self) - VelocityOf(other);
        pending.push_back({static_cast<const BodyProxy*>(self.getUserPointer())->body, c});
    };
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(i);
        const btManifoldPoint* contact = FirstTouch(manifold);
        if (!contact) continue;
        const btCollisionObject& a = *manifold.getBody0();
        const btCollisionObject& b = *manifold.getBody1();
        if (!a.hasContactResponse() || !b.hasContactResponse()) continue;
        const auto key = PairKey(&a, &b);
        // Recorded even for a lasting contact; otherwise the pair would count as new again in the
        // next step.
        touching.push_back(key);
        if (std::binary_search(wasTouching.begin(), wasTouching.end(), key)) continue;
        queue(a, b, *contact, true);
        queue(b, a, *contact, false);
    }
    // Sorted for the binary search of the next step. The swap keeps the storage of both lists in
    // use.
    std::sort(touching.begin(), touching.end());
    wasTouching.swap(touching);
}

void Dynamics::DispatchCollisionEnters() {
    // Handlers may add or remove bodies; the records were taken before any of them ran.
    const std::vector<PendingCollision> batch = std::move(pending);
    // Handlers run on the local batch, so they cannot disturb the list being walked. A receiver
    // whose reference yields null by its turn is skipped.
    pending.clear();
    for (const PendingCollision& p : batch)
        if (Rigidbody* receiver = p.receiver.Get()) receiver->onCollisionEnter.Invoke(p.collision);
}

} // namespace Engine
