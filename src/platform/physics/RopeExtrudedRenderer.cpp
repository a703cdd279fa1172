/*
 * Turns the rope's particles into a tube mesh. Rebuild first has SampleCurve fill the shared
 * world-space curve, then places a ring of vertices around each sample, joins neighbouring rings
 * with triangles and hands the mesh to the MeshRenderer. Without a renderer or a rope it returns
 * early and the old curve stays.
 */
#include "platform/physics/RopeExtrudedRenderer.h"

#include "platform/graphics/MeshData.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Rope.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <memory>

namespace Engine {

ENGINE_REGISTER_COMPONENT(RopeExtrudedRenderer)

namespace {
// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the slopes there.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                   float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

// Any unit vector at right angles to `tangent`.
Vector3 Perpendicular(const Vector3& tangent) {
    // A helper nearly parallel to the tangent would give a cross product close to zero, so steep
    // tangents use the x axis.
    const Vector3 helper = std::abs(tangent.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    return glm::normalize(glm::cross(tangent, helper));
}
} // namespace

void RopeExtrudedRenderer::SampleCurve(const Rope& rope) {
    curve.clear();
    const int count = rope.ParticleCount();
    if (count < 2) return;
    const int steps = std::max(1, subdivisions);
    // Clamping repeats the end particles as the missing outer neighbours of the first and last
    // spans.
    const auto at = [&](int i) { return rope.ParticlePosition(std::clamp(i, 0, count - 1)); };
    for (int i = 0; i + 1 < count; ++i)
        for (int s = 0; s < steps; ++s)
            curve.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2),
                                       static_cast<float>(s) / static_cast<float>(steps)));
    // Each span stops short of its end, so the last particle is added here: 5 particles with 2
    // subdivisions give 4 * 2 + 1 = 9 points.
    curve.push_back(at(count - 1));
}

// Rings carried along the curve by parallel transport, so that the tube never twists.
void RopeExtrudedRenderer::Rebuild() {
    auto* renderer = GetComponent<MeshRenderer>();
    const auto* rope = GetComponent<Rope>();
    if (!renderer || !rope) return;
    SampleCurve(*rope);
    auto mesh = std::make_shared<MeshData>();
    const int ring = std::max(3, sides);
    // The thickness is in the object's own units, as its mesh is.
    const Transform* frame = transform();
    // The curve is in world space, so the radius is scaled up here and toLocal takes the scale out
    // again.
    const float radius = 0.5f * thickness * thicknessScale * frame->LossyScale().x;
    const Matrix4 toLocal = frame->WorldToLocalMatrix();
    // The inverse transpose keeps normals at right angles to the surface under uneven scale.
    const glm::mat3 normalToLocal = glm::transpose(glm::inverse(glm::mat3(toLocal)));
    mesh->positions.reserve(curve.size() * static_cast<std::size_t>(std::max(3, sides)));
    Vector3 normal(0);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const Vector3 ahead = curve[std::min(i + 1, curve.size() - 1)];
        const Vector3 behind = curve[i == 0 ? 0 : i - 1];
        Vector3 tangent = ahead - behind;
        // Coinciding neighbours have no direction, and normalizing a zero vector would spread NaN
        // through the mesh.
        if (glm::length(tangent) < 1e-7f) tangent = Vector3(0, 0, 1);
        tangent = glm::normalize(tangent);
        // Removes the part of the previous normal that lies along the new tangent, which turns the
        // ring as little as possible.
        normal = i == 0 ? Perpendicular(tangent) : normal - tangent * glm::dot(normal, tangent);
        if (glm::length(normal) < 1e-5f) normal = Perpendicular(tangent);
        normal = glm::normalize(normal);
        const Vector3 binormal = glm::cross(tangent, normal);
        const float v = static_cast<float>(i) / static_cast<float>(curve.size() - 1);
        for (int k = 0; k < ring; ++k) {
            const float angle = 6.2831853f * static_cast<float>(k) / static_cast<float>(ring);
            const Vector3 out = std::cos(angle) * normal + std::sin(angle) * binormal;
            mesh->AddVertex(Vector3(toLocal * Vector4(curve[i] + radius * out, 1)),
                            glm::normalize(normalToLocal * out),
                            {static_cast<float>(k) / static_cast<float>(ring), v});
        }
    }
    const auto rings = static_cast<std::uint32_t>(curve.size());
    const auto n = static_cast<std::uint32_t>(ring);
    for (std::uint32_t i = 0; i + 1 < rings; ++i)
        for (std::uint32_t k = 0; k < n; ++k) {
            // The modulo closes the ring: with n = 8, i = 0 and k = 7, a = 7, b = 0, c = 15 and d
            // = 8.
            const std::uint32_t a = i * n + k, b = i * n + (k + 1) % n;
            const std::uint32_t c = a + n, d = b + n;
            mesh->AddTriangle(a, b, c);
            mesh->AddTriangle(b, d, c);
        }
    mesh->RecalculateBounds();
    renderer->SetCustomMesh(std::move(mesh));
}

} // namespace Engine
