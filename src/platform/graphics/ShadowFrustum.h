#pragma once

#include "platform/graphics/Bounds.h"
#include "platform/math/Math.h"

namespace Engine {

// The light's view and projection for a shadow map of a directional light: an
// orthographic box looking along the light that holds the sphere around every caster.
// Returned in OpenGL clip convention.
Matrix4 ShadowViewProjection(const Bounds& casters, const Vector3& lightDirection);

} // namespace Engine
