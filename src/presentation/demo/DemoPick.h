#pragma once

#include <optional>

#include "platform/camera/Ray.h"
#include "platform/graphics/Bounds.h"

namespace Zarel::Demo {

// Distance along the ray to a box given in an object's own space, or nothing when
// the ray misses it. Until the physics layer serves taps, the demo picks with this.
std::optional<float> RayHitDistance(const Engine::Ray& ray, const Engine::Bounds& localBox,
                                    const Engine::Matrix4& localToWorld);

} // namespace Zarel::Demo
