/*
 * Bends a mesh by rolling a stretch of it onto a circular arc. Each vertex is taken into the
 * host's space and split into a distance along the spine, a height towards the curl and a
 * remainder across both. Curl maps the first two onto the arc, and the result goes back into mesh
 * space. Normals take the same turn through their own matrices.
 */
#include "platform/deform/Bend.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

Vector3 BendSettings::AxisVector() const {
    switch (axis) {
    case BendAxis::X:
        return Right;
    case BendAxis::Y:
        return Up;
    case BendAxis::Z:
        return Forward;
    }
    return Forward;
}

Vector3 BendSettings::Spine() const {
    const Vector3 next = axis == BendAxis::X ? Up : (axis == BendAxis::Y ? Forward : Right);
    return glm::normalize(AngleAxis(direction, AxisVector()) * next);
}

namespace {

// The bend's frame: the spine u, the side w the curl turns towards, and the gizmo.
struct Frame {
    Vector3 u, w, origin;
};

// Where a point lying at spine distance s and height h above the spine ends up, and
// the curl angle there; `c` is the part of the point across both.
struct Curl {
    // from and to are spine distances from the gizmo. The radius carries the sign of the angle, so
    // a negative angle curls the other way.
    float from, to, radius, angle; // angle in radians, nonzero

    // Arc length over radius: a region from 0 to 2 bent by 90 degrees has radius 1.273, so s = 1
    // gives 0.785 radians, half the bend.
    float AngleAt(float s) const { return std::clamp(s - from, 0.0f, to - from) / radius; }

    Vector3 Place(const Frame& f, const Vector3& c, float s, float h) const {
        if (s <= from) return f.origin + c + f.u * s + f.w * h;
        const float phi = AngleAt(s);
        // The arc's centre lies at height radius, so points higher towards w run on a tighter arc.
        const float r = radius - h;
        Vector3 p =
            f.origin + c + f.u * (from + r * std::sin(phi)) + f.w * (radius - r * std::cos(phi));
        // Past the region phi stays at the full angle, and the leftover length continues along the
        // tangent there.
        if (s > to) p += (s - to) * (f.u * std::cos(angle) + f.w * std::sin(angle));
        return p;
    }

    // Rotates v by phi from u towards w; the part across both is unchanged.
    static Vector3 Turn(const Frame& f, const Vector3& v, float phi) {
        const float vu = glm::dot(v, f.u), vw = glm::dot(v, f.w);
        const Vector3 across = v - vu * f.u - vw * f.w;
        const float c = std::cos(phi), s = std::sin(phi);
        return across + vu * (f.u * c + f.w * s) + vw * (f.w * c - f.u * s);
    }
};

} // namespace

MeshData Bend(const MeshData& source, const Matrix4& meshToHost, const BendSettings& settings) {
    MeshData out = source;
    // A tight curl may fold triangles over, turning faces inside out.
    out.closed = false;
    const float angle = glm::radians(settings.angle);
    // The radius is length over angle, so an angle near zero would make it blow up.
    if (std::abs(angle) < 1e-5f || source.positions.empty()) return out;

    const Frame frame{settings.Spine(), -settings.AxisVector(), settings.gizmoPosition};
    const Matrix4 hostToMesh = glm::inverse(meshToHost);
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
    const glm::mat3 normalToHost = glm::transpose(glm::inverse(glm::mat3(meshToHost)));
    const glm::mat3 normalToMesh = glm::inverse(normalToHost);

    // The radius of 1 is only a placeholder until the region's length is known.
    Curl curl{settings.limitFrom, settings.limitTo, 1, angle};
    if (!settings.limited) {
        curl.from = std::numeric_limits<float>::max();
        curl.to = std::numeric_limits<float>::lowest();
        for (const Vector3& p : source.positions) {
            const float s = glm::dot(Vector3(meshToHost * Vector4(p, 1)) - frame.origin, frame.u);
            curl.from = std::min(curl.from, s);
            curl.to = std::max(curl.to, s);
        }
    }
    // Also catches limits given in reverse; an empty region would make the radius zero, and
    // AngleAt divides by it.
    if (curl.to - curl.from < 1e-6f) return out;
    curl.radius = (curl.to - curl.from) / angle;

    for (std::size_t i = 0; i < out.positions.size(); ++i) {
        const Vector3 q = Vector3(meshToHost * Vector4(source.positions[i], 1)) - frame.origin;
        const float s = glm::dot(q, frame.u), h = glm::dot(q, frame.w);
        const Vector3 across = q - s * frame.u - h * frame.w;
        out.positions[i] = Vector3(hostToMesh * Vector4(curl.Place(frame, across, s, h), 1));
        // Vertices before the region do not turn, so they keep the copied normal.
        if (i < out.normals.size() && s > curl.from) {
            const Vector3 n = Curl::Turn(frame, normalToHost * source.normals[i], curl.AngleAt(s));
            out.normals[i] = glm::normalize(normalToMesh * n);
        }
    }
    out.RecalculateBounds();
    return out;
}

} // namespace Engine
