#pragma once

#include "platform/curve/AnimationCurve.h"

#include <vector>

namespace Zarel::Base::AnimationCurveExtensions {

// Times of the last and first key; 0 for a curve without keys.
float GetMaxTime(const Engine::AnimationCurve& curve);
float GetMinTime(const Engine::AnimationCurve& curve);
float GetDuration(const Engine::AnimationCurve& curve);

// Central difference over +-1e-6 around x, kept inside [xMin, xMax] (by default the key
// range). Answers 0 where that interval is empty, instead of dividing by zero.
float Differentiate(const Engine::AnimationCurve& curve, float x);
float Differentiate(const Engine::AnimationCurve& curve, float x, float xMin, float xMax);

// Slopes at x = i / resolution for i = 0 .. resolution - 1.
std::vector<float> GetPointSlopes(const Engine::AnimationCurve& curve, int resolution);

// A curve through (i / resolution, slope i). A positive smoothing first drops the points
// that lie within that distance of the simplified polyline; every key is then given
// smooth tangents.
Engine::AnimationCurve Derivative(const Engine::AnimationCurve& curve, int resolution,
                                  float smoothing);

// Trapezoid rule with `slices` slices over [xStart, xEnd]. Fewer than one slice is a
// caller error: it is logged and one slice is used.
float Integrate(const Engine::AnimationCurve& curve, float xStart, float xEnd, int slices);

} // namespace Zarel::Base::AnimationCurveExtensions
