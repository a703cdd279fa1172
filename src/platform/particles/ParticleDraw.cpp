/*
 * Turns the live particles of an emitter into draw records, either 3D items for the scene or flat
 * shapes for the interface. Each function returns at once if the emitter belongs to the other
 * space, so a caller may offer an emitter to both. Size and colour come from ParticleSimulation,
 * and particles too small or too faint to see are dropped before they reach a list.
 */
#include "platform/particles/ParticleDraw.h"

#include "platform/graphics/ProceduralMesh.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {

// Draw items keep a pointer to this string, so it has to outlive them and cannot be a local.
const std::string NoTexture;

// A confetti flake is a thin card, a spark a tumbling diamond, a puff a soft ball.
const std::shared_ptr<const MeshData>& MeshOf(ParticleLook look) {
    // The three meshes are made on the first call and then shared by all particles, and the
    // returned reference stays valid because they are static.
    static const std::shared_ptr<const MeshData> flake =
        SharedMesh({MeshShape::Box, Vector3(1, 0.06f, 0.6f)});
    static const std::shared_ptr<const MeshData> diamond =
        SharedMesh({MeshShape::Sphere, Vector3(0.7f, 1.4f, 0.7f), 0, 4});
    static const std::shared_ptr<const MeshData> ball =
        SharedMesh({MeshShape::Sphere, Vector3(1), 0, 12});
    switch (look) {
    case ParticleLook::Confetti:
        return flake;
    case ParticleLook::Spark:
        return diamond;
    case ParticleLook::Puff:
        return ball;
    }
    return ball;
}

Quaternion Tumble(const Particle& p) {
    return glm::angleAxis(glm::radians(p.angle), p.axis);
}

} // namespace

void AppendWorldParticles(const ParticleEmitter& emitter, const Vector3& eye,
                          const Vector3& forward, std::vector<DrawItem>& opaque,
                          std::vector<DrawItem>& transparent) {
    const ParticleSettings& settings = emitter.Settings();
    if (settings.space != ParticleSpace::World) return;
    const std::shared_ptr<const MeshData>& mesh = MeshOf(settings.look);
    for (const Particle& p : emitter.Particles()) {
        const float size = ParticleSimulation::SizeOf(settings, p);
        if (size <= 0) continue;
        DrawItem item;
        item.model = TRS(p.position, Tumble(p), Vector3(size));
        item.mesh = mesh;
        item.color = ParticleSimulation::ColourOf(settings, p);
        if (item.color.w <= 0.002f) continue;
        // Confetti gets the standard shader; sparks and puffs are drawn unlit in their own colour.
        item.shader =
            settings.look == ParticleLook::Confetti ? ShaderKind::Standard : ShaderKind::Unlit;
        item.baseMap = &NoTexture;
        item.smoothness = 0.3f;
        // Distance along the view direction, not straight to the eye: with the eye at the origin
        // and forward (0, 0, 1), a particle at (3, 0, 4) has depth 4, not 5.
        item.viewDepth = glm::dot(p.position - eye, forward);
        // Only nearly full alpha counts as opaque; the flag also picks the list the item is moved
        // into below.
        item.transparent = item.color.w < 0.999f;
        item.receiveShadows = false;
        (item.transparent ? transparent : opaque).push_back(std::move(item));
    }
}

void AppendInterfaceParticles(const ParticleEmitter& emitter, UiDrawList& list) {
    const ParticleSettings& settings = emitter.Settings();
    if (settings.space != ParticleSpace::Interface) return;
    const float scale = emitter.InterfaceScale();
    for (const Particle& p : emitter.Particles()) {
        const float size = ParticleSimulation::SizeOf(settings, p) * scale;
        UiDrawCommand c;
        c.color = ParticleSimulation::ColourOf(settings, p);
        if (size < 0.5f || c.color.w <= 0.002f) continue;
        float width = size, height = size;
        if (settings.look == ParticleLook::Confetti) {
            // A flake turning about its long axis: its face narrows and darkens edge-on.
            const float face = std::abs(std::cos(glm::radians(p.angle)));
            // At 60 degrees face is 0.5, so the flake is half as wide as its size and its colour
            // is multiplied by 0.85. Edge-on, the minimum of 0.12 keeps a sliver visible.
            width = size * std::max(face, 0.12f);
            height = size * 0.6f;
            const float shade = 0.7f + 0.3f * face;
            c.color = Vector4(Vector3(c.color) * shade, c.color.w);
            c.cornerRadius = 0.1f * height;
        } else {
            c.shape = UiShape::Circle;
            c.softness = size * (settings.look == ParticleLook::Puff ? 0.5f : 0.2f);
        }
        // Positions are scaled like sizes, so the whole effect grows evenly; the rectangle is then
        // centred on the particle.
        const Vector2 centre = Vector2(p.position) * scale;
        c.rect = {centre.x - width / 2, centre.y - height / 2, width, height};
        list.Add(std::move(c));
    }
}

} // namespace Engine
