/*
 * Measures, differentiates and integrates animation curves numerically. Derivative samples slopes
 * through GetPointSlopes, optionally thins the points, and builds a new curve from them. The
 * arithmetic runs in double precision and is narrowed to float for keys and results.
 */
#include "framework/AnimationCurveExtensions.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Zarel::Base::AnimationCurveExtensions {
namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

struct Point {
    double x;
    double y;
};

// The cross product of the chord and the offset to p, divided by the chord's length. For p (1, 1)
// and a chord from (0, 0) to (2, 0) that is 2 / 2 = 1. A chord of no length falls back to the
// distance from a.
double DistanceToLine(const Point& p, const Point& a, const Point& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) return std::hypot(p.x - a.x, p.y - a.y);
    return std::abs(dy * (p.x - a.x) - dx * (p.y - a.y)) / length;
}

// Ramer-Douglas-Peucker: keep the point farthest from the chord when it strays more than
// the tolerance, and recurse on both halves; the end points always stay.
void Simplify(const std::vector<Point>& points, std::size_t first, std::size_t last,
              double tolerance, std::vector<bool>& keep) {
    if (last <= first + 1) return;
    // Starts below any distance, so the first inner point is always taken as a candidate.
    double farthest = -1;
    std::size_t index = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double d = DistanceToLine(points[i], points[first], points[last]);
        if (d > farthest) {
            farthest = d;
            index = i;
        }
    }
    if (farthest <= tolerance) return;
    keep[index] = true;
    // The kept point ends one half and starts the other, so both are measured against new chords.
    Simplify(points, first, index, tolerance, keep);
    Simplify(points, index, last, tolerance, keep);
}

std::vector<Point> Simplified(const std::vector<Point>& points, double tolerance) {
    if (points.size() < 3) return points;
    std::vector<bool> keep(points.size(), false);
    keep.front() = keep.back() = true;
    Simplify(points, 0, points.size() - 1, tolerance, keep);
    std::vector<Point> out;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (keep[i]) out.push_back(points[i]);
    return out;
}

// Dividing by the resolution leaves out 1 itself: a resolution of 4 samples 0, 0.25, 0.5 and 0.75.
double UnitStep(int i, int resolution) {
    return static_cast<double>(i) / static_cast<double>(resolution);
}

} // namespace

float GetMaxTime(const AnimationCurve& curve) {
    return curve.Keys().empty() ? 0.f : curve.Keys().back().time;
}

float GetMinTime(const AnimationCurve& curve) {
    return curve.Keys().empty() ? 0.f : curve.Keys().front().time;
}

float GetDuration(const AnimationCurve& curve) {
    return GetMaxTime(curve) - GetMinTime(curve);
}

float Differentiate(const AnimationCurve& curve, float x) {
    return Differentiate(curve, x, GetMinTime(curve), GetMaxTime(curve));
}

float Differentiate(const AnimationCurve& curve, float x, float xMin, float xMax) {
    constexpr double step = 1e-6;
    // A central difference that becomes one-sided at the ends of the range. The step is too fine
    // for float arithmetic, hence the doubles and EvaluatePrecise.
    const double low = std::max(static_cast<double>(xMin), x - step);
    const double high = std::min(static_cast<double>(xMax), x + step);
    // Covers an empty curve, a single key and an x well outside the range, which all give a slope
    // of 0.
    if (!(high > low)) return 0.f;
    return static_cast<float>((curve.EvaluatePrecise(high) - curve.EvaluatePrecise(low)) /
                              (high - low));
}

std::vector<float> GetPointSlopes(const AnimationCurve& curve, int resolution) {
    std::vector<float> slopes;
    for (int i = 0; i < resolution; ++i)
        slopes.push_back(Differentiate(curve, static_cast<float>(UnitStep(i, resolution))));
    return slopes;
}

AnimationCurve Derivative(const AnimationCurve& curve, int resolution, float smoothing) {
    const std::vector<float> slopes = GetPointSlopes(curve, resolution);
    std::vector<Point> points;
    for (int i = 0; i < resolution; ++i)
        points.push_back({UnitStep(i, resolution), slopes[static_cast<std::size_t>(i)]});
    // The tolerance is a distance in the plane of time and slope, so steep curves keep more
    // points. Zero or less keeps every sample.
    if (smoothing > 0) points = Simplified(points, smoothing);

    AnimationCurve derivative;
    for (const Point& p : points)
        derivative.AddKey(Keyframe(static_cast<float>(p.x), static_cast<float>(p.y)));
    // A second pass, so that each key already has its neighbours when its tangents are set.
    for (int i = 0; i < derivative.Length(); ++i)
        derivative.SmoothTangents(i, 0);
    return derivative;
}

// The trapezoid rule: both ends weigh half, inner samples fully. For a curve y = x from 0 to 1 in
// 2 slices, h is 0.5 and the sum 0.5 + 0.5 = 1, giving 0.5. Swapped limits make h negative and
// flip the sign.
float Integrate(const AnimationCurve& curve, float xStart, float xEnd, int slices) {
    if (slices < 1) {
        Engine::Log::Error("AnimationCurveExtensions.Integrate: " + std::to_string(slices) +
                           " slices; using one");
        slices = 1;
    }
    const double h = (static_cast<double>(xEnd) - xStart) / slices;
    double sum = (curve.EvaluatePrecise(xStart) + curve.EvaluatePrecise(xEnd)) / 2;
    for (int i = 1; i < slices; ++i)
        sum += curve.EvaluatePrecise(xStart + i * h);
    return static_cast<float>(h * sum);
}

} // namespace Zarel::Base::AnimationCurveExtensions
