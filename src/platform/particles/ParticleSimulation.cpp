/*
 * Takes one emitter's particles through birth, motion and removal. Emit draws each particle's
 * direction, speed, place and tumble from one random sequence, so the order of the draws decides
 * what a given seed shows. Step ages and moves the particles, then drops the dead. Colour and size
 * over life are worked out from age on request, not stored.
 */
#include "platform/particles/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Two unit vectors at right angles to `axis` and to each other.
void Perpendiculars(const Vector3& axis, Vector3& u, Vector3& w) {
    // The helper must not run nearly parallel to `axis`, or the cross product would shrink towards
    // zero and fail to normalise. `axis` must have unit length for `w` to have it too.
    const Vector3 helper = std::abs(axis.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    u = glm::normalize(glm::cross(axis, helper));
    w = glm::cross(axis, u);
}

} // namespace

float ParticleSimulation::Uniform(float min, float max) {
    return min + static_cast<float>(random.NextDouble()) * (max - min);
}

// In the world a direction inside the cone, spread evenly over its cap; on the
// interface one inside the fan of the same half-angle in the screen's plane.
Vector3 ParticleSimulation::Direction(const ParticleSettings& settings) {
    const float spread = glm::radians(std::clamp(settings.spreadDegrees, 0.0f, 180.0f));
    Vector3 axis = settings.direction;
    if (settings.space == ParticleSpace::Interface) axis.z = 0;
    axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : Vector3(0, 1, 0);
    if (settings.space == ParticleSpace::Interface) {
        const float angle = std::atan2(axis.y, axis.x) + Uniform(-spread, spread);
        return {std::cos(angle), std::sin(angle), 0};
    }
    // Equal steps of the cosine cover equal areas of the cap, where equal steps of the angle would
    // crowd the axis. A spread of 60 degrees draws from 0.5 to 1, and 180 covers the whole sphere.
    const float cosTheta = Uniform(std::cos(spread), 1.0f);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = Uniform(0, 2 * glm::pi<float>());
    Vector3 u, w;
    Perpendiculars(axis, u, w);
    return axis * cosTheta + (u * std::cos(phi) + w * std::sin(phi)) * sinTheta;
}

void ParticleSimulation::Emit(const ParticleSettings& settings, int count, const Vector3& origin,
                              const Quaternion& rotation) {
    // With a cap of 256 and 250 alive, a burst of 20 releases 6; if the cap was lowered below the
    // number alive, the room is negative and the loop releases none.
    const int room = std::max(settings.maxParticles, 0) - static_cast<int>(particles.size());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Particle p;
        const Vector3 direction = Direction(settings);
        p.velocity = direction * Uniform(settings.speedMin, settings.speedMax);
        Vector3 offset(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1));
        if (settings.space == ParticleSpace::Interface) offset.z = 0;
        if (glm::length(offset) > 1) offset = glm::normalize(offset);
        const Vector3 box =
            settings.emitExtents * Vector3(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1));
        p.position = origin + rotation * (offset * settings.emitRadius + box);
        if (settings.space == ParticleSpace::Interface) p.position.z = origin.z;
        // `offset` is spent by now and only takes the unneeded second vector. The tumble axis
        // starts square to the flight, so leaning it by at most half of `direction` can't bring
        // its length to zero.
        Perpendiculars(direction, p.axis, offset);
        p.axis = glm::normalize(p.axis + direction * Uniform(-0.5f, 0.5f));
        p.angle = Uniform(0, 360);
        p.spin = Uniform(settings.spinMin, settings.spinMax) * (random.NextUInt() % 2 ? 1 : -1);
        p.lifetime = std::max(Uniform(settings.lifetimeMin, settings.lifetimeMax), 0.01f);
        p.size = Uniform(settings.sizeMin, settings.sizeMax);
        if (!settings.startColours.empty())
            p.colour = settings.startColours[random.NextUInt() % settings.startColours.size()];
        particles.push_back(p);
    }
}

void ParticleSimulation::Step(const ParticleSettings& settings, float dt,
                              const std::optional<Vector3>& attractor) {
    // Exponential decay keeps drag independent of the frame rate: two half steps multiply to the
    // same factor as one whole step.
    const float keep = std::exp(-std::max(settings.drag, 0.0f) * dt);
    for (Particle& p : particles) {
        p.age += dt;
        Vector3 acceleration = settings.gravity;
        if (attractor) {
            const Vector3 towards = *attractor - p.position;
            const float distance = glm::length(towards);
            // At the attractor itself there is no direction to pull in, and the division would
            // give NaN.
            if (distance > 1e-5f) acceleration += towards / distance * settings.attraction;
        }
        p.velocity = (p.velocity + acceleration * dt) * keep;
        p.position += p.velocity * dt;
        p.angle = std::fmod(p.angle + p.spin * dt, 360.0f);
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

Vector4 ParticleSimulation::ColourOf(const ParticleSettings& settings, const Particle& particle) {
    const Color over = settings.colourOverLife.Evaluate(particle.Life());
    const Color& c = particle.colour;
    return {c.r * over.r, c.g * over.g, c.b * over.b, c.a * over.a};
}

float ParticleSimulation::SizeOf(const ParticleSettings& settings, const Particle& particle) {
    if (settings.sizeOverLife.Length() == 0) return particle.size;
    // A curve may dip below zero; the size then stops at 0.
    return particle.size * std::max(settings.sizeOverLife.Evaluate(particle.Life()), 0.0f);
}

} // namespace Engine
