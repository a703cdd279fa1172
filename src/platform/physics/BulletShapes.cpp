/*
 * Turns world-space shapes into Bullet's in two halves that must agree: NaturalFrame gives the
 * pose, and Make builds the shape as it lies in that pose. Hull points are therefore moved into
 * the frame, and capsules stand along y. Make hands ownership to the caller.
 */
#include "platform/physics/BulletShapes.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <numbers>

namespace Engine::BulletShapes {
namespace {

constexpr btScalar HullMargin = 0.004f;

// glm indexes by column while Bullet's constructor takes rows, so each row gathers one component
// from all three columns. Passing them column by column would give the transpose, which turns the
// opposite way.
btMatrix3x3 ToBullet(const Mat3d& m) {
    return btMatrix3x3(static_cast<btScalar>(m[0].x), static_cast<btScalar>(m[1].x),
                       static_cast<btScalar>(m[2].x), static_cast<btScalar>(m[0].y),
                       static_cast<btScalar>(m[1].y), static_cast<btScalar>(m[2].y),
                       static_cast<btScalar>(m[0].z), static_cast<btScalar>(m[1].z),
                       static_cast<btScalar>(m[2].z));
}

btVector3 ToBullet(const Vec3d& v) {
    return {static_cast<btScalar>(v.x), static_cast<btScalar>(v.y), static_cast<btScalar>(v.z)};
}

// Axes whose y column is the capsule's axis.
Mat3d CapsuleAxes(const WorldShape& capsule) {
    const Vec3d along = capsule.segmentB - capsule.segmentA;
    const double length = glm::length(along);
    // A capsule without a core is a ball, which any axes suit; returning here also avoids dividing
    // by zero.
    if (length <= 0) return Mat3d(1.0);
    const Vec3d y = along / length;
    const Vec3d helper = std::abs(y.x) < 0.9 ? Vec3d(1, 0, 0) : Vec3d(0, 0, 1);
    const Vec3d z = glm::normalize(glm::cross(helper, y));
    // Crossing y with z in this order keeps the axes right-handed; a capsule already along y gets
    // the identity.
    return Mat3d(glm::cross(y, z), y, z);
}

} // namespace

btTransform NaturalFrame(const WorldShape& shape) {
    switch (shape.kind) {
    case WorldShape::Kind::Box:
    case WorldShape::Kind::Convex:
        return btTransform(ToBullet(shape.axes), ToBullet(shape.center));
    case WorldShape::Kind::Capsule:
        return btTransform(ToBullet(CapsuleAxes(shape)), ToBullet(shape.center));
    case WorldShape::Kind::Sphere:
        break;
    }
    return btTransform(btQuaternion::getIdentity(), ToBullet(shape.center));
}

std::unique_ptr<btCollisionShape> Make(const WorldShape& shape) {
    switch (shape.kind) {
    case WorldShape::Kind::Box: {
        auto box = std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
        const double thinnest =
            std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
        // Bullet takes a box's margin out of its half extents, so it must stay below the thinnest:
        // a 1 cm flap has 0.005 there and gets 0.0025.
        box->setMargin(static_cast<btScalar>(std::min(0.04, thinnest * 0.5)));
        return box;
    }
    case WorldShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(static_cast<btScalar>(shape.radius));
    case WorldShape::Kind::Capsule:
        // Bullet measures a capsule's height between the cap centres, which is the core segment's
        // length without the caps.
        return std::make_unique<btCapsuleShape>(
            static_cast<btScalar>(shape.radius),
            static_cast<btScalar>(glm::length(shape.segmentB - shape.segmentA)));
    case WorldShape::Kind::Convex: {
        auto hull = std::make_unique<btConvexHullShape>();
        // The transpose of a rotation is its inverse, so this takes world offsets into the hull's
        // own axes.
        const Mat3d toFrame = glm::transpose(shape.axes);
        for (const Vec3d& p : shape.points)
            hull->addPoint(ToBullet(toFrame * (p - shape.center)), false);
        // The `false` above puts off the bounds for each point, so they are computed once here.
        hull->recalcLocalAabb();
        hull->setMargin(HullMargin);
        return hull;
    }
    }
    return nullptr;
}

double Volume(const WorldShape& shape) {
    const double r = shape.radius;
    switch (shape.kind) {
    case WorldShape::Kind::Box:
        return 8 * shape.halfExtents.x * shape.halfExtents.y * shape.halfExtents.z;
    case WorldShape::Kind::Sphere:
        return 4.0 / 3.0 * std::numbers::pi * r * r * r;
    case WorldShape::Kind::Capsule:
        return std::numbers::pi * r * r * glm::length(shape.segmentB - shape.segmentA) +
               4.0 / 3.0 * std::numbers::pi * r * r * r;
    case WorldShape::Kind::Convex: {
        const Vec3d size = shape.bounds.max - shape.bounds.min;
        return size.x * size.y * size.z;
    }
    }
    return 0;
}

} // namespace Engine::BulletShapes
