/*
 * Snaps floats to multiples of a step and converts angles, camera fields of view and ray hits on
 * the ground. The snapping functions divide by the step, round the quotient and multiply back; the
 * integer forms pass the product through SaturatedInt last. Nothing is kept between calls.
 */
#include "framework/MiscMath.h"

#include <cmath>
#include <limits>

namespace Zarel::Base::MiscMath {
namespace {

// Independent of the floating-point rounding mode, unlike std::nearbyint.
double RoundHalfToEven(double x) {
    // The floor keeps the fraction in [0, 1) for negatives too: -2.5 gives below -3 and fraction
    // 0.5, and since -3 is odd the result is -2.
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction > 0.5) return below + 1.0;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

// A plain cast of an out-of-range double to int is undefined behaviour.
int SaturatedInt(double x) {
    // NaN fails both limit comparisons below, so it must be caught before the cast.
    if (std::isnan(x)) return 0;
    if (x <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (x >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(x);
}

} // namespace

float GetShortAngle(float angle) {
    // A single subtraction, so the input must already be in [0, 360): 540 would give only 180, and
    // -270 would stay.
    return angle > 180.0f ? angle - 360.0f : angle;
}

glm::quat LookRotation2D(glm::vec2 direction) {
    // A turn about z carries local up (0, 1) to (-sin a, cos a).
    const float angle = std::atan2(-direction.x, direction.y);
    // For direction (1, 0) the angle is -90 degrees, which turns up to the right. The length does
    // not matter to atan2.
    return glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f));
}

float RoundTo(float f, float step) {
    return static_cast<float>(RoundHalfToEven(f / step)) * step;
}

int RoundToInt(float f, int step) {
    return SaturatedInt(RoundHalfToEven(static_cast<double>(f) / step) * step);
}

float FloorTo(float f, float step) {
    return std::floor(f / step) * step;
}

float CeilTo(float f, float step) {
    return std::ceil(f / step) * step;
}

int FloorToInt(float f, int step) {
    // The product is formed in double, so it cannot overflow int before it saturates: -7 with step
    // 5 goes -1.4, -2, -10.
    return SaturatedInt(static_cast<double>(std::floor(f / static_cast<float>(step))) * step);
}

int CeilToInt(float f, int step) {
    return SaturatedInt(static_cast<double>(std::ceil(f / static_cast<float>(step))) * step);
}

float HorizontalFov(float verticalDegrees, float aspect) {
    // Aspect scales the tangent of the half angle, not the angle: 90 degrees at aspect 2 gives
    // about 126.9, not 180.
    return glm::degrees(2 * std::atan(std::tan(glm::radians(verticalDegrees) / 2) * aspect));
}

float VerticalFov(float horizontalDegrees, float aspect) {
    return glm::degrees(2 * std::atan(std::tan(glm::radians(horizontalDegrees) / 2) / aspect));
}

glm::vec3 GroundPoint(const Engine::Ray& ray) {
    // Keeps a nearly level ray from dividing by almost zero. From height 10 with direction y -0.5
    // the distance is 20; with +0.5 it is -20, behind the ray.
    if (std::abs(ray.direction.y) < 1e-6f) return glm::vec3(0);
    const float distance = -ray.origin.y / ray.direction.y;
    return distance >= 0 ? ray.GetPoint(distance) : glm::vec3(0);
}

} // namespace Zarel::Base::MiscMath
