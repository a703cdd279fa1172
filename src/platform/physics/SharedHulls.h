#pragma once

#include "platform/math/Math.h"
#include "platform/physics/ConvexHull.h"

#include <memory>
#include <span>

namespace Engine {

// Hulls shared between colliders built from the same points, as every copy of a
// template's mesh collider is: the hull is built once and stays immutable while any
// collider holds it.
namespace SharedHulls {

// The hull of `points`, built on first request and shared with every later request for
// the same points while one is held; an empty hull when the points span no polygon.
std::shared_ptr<const ConvexHull> Of(std::span<const Vector3> points);

// How many distinct hulls are held now.
std::size_t LiveCount();

} // namespace SharedHulls

} // namespace Engine
