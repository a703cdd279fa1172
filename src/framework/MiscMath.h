#pragma once

#include "platform/camera/Ray.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

namespace Zarel::Base::MiscMath {

// An Euler angle in [0, 360) brought into (-180, 180]: 270 is -90, 180 stays.
float GetShortAngle(float angle);

// Looks along world forward (z) with (x, y, 0) as up; a zero direction gives
// the identity rotation.
glm::quat LookRotation2D(glm::vec2 direction);

// Multiples of `step`. Rounding sends ties to the even multiple (2.5 -> 2,
// 3.5 -> 4). The float forms divide in float, as authored tuning expects; the
// integer form of RoundTo divides in double. Integer results saturate at the
// int range, and a NaN (step 0 with f 0) gives 0.
float RoundTo(float f, float step);
int RoundToInt(float f, int step);
float FloorTo(float f, float step);
float CeilTo(float f, float step);
int FloorToInt(float f, int step);
int CeilToInt(float f, int step);

// Pinhole camera fields of view, in degrees, for an aspect of width over height.
float HorizontalFov(float verticalDegrees, float aspect);
float VerticalFov(float horizontalDegrees, float aspect);

// Where the ray meets the ground plane through the origin (y = 0); the origin when it
// runs parallel to the ground or away from it.
glm::vec3 GroundPoint(const Engine::Ray& ray);

} // namespace Zarel::Base::MiscMath
