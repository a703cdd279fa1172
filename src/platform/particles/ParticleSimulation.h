#pragma once

#include "platform/particles/ParticleSettings.h"
#include "platform/random/Random.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

struct Particle {
    Vector3 position{0};
    Vector3 velocity{0};
    Vector3 axis{0, 1, 0}; // the axis it tumbles about
    float angle = 0;       // degrees about `axis`
    float spin = 0;        // degrees per second
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color colour = Color::White();

    float Life() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

// The particles of one emitter, born in bursts and moved at each step: gravity, drag
// and an optional pull towards a point, then the colour and size of their age. A pure
// simulation with its own seeded random draws, so a burst plays the same every run.
class ParticleSimulation {
public:
    explicit ParticleSimulation(std::uint32_t seed = 1) : random(seed) {}

    // Releases `count` particles at `origin`, as many as the settings' cap allows; the
    // emission box turns with `rotation` (the directions keep to the settings' axes).
    void Emit(const ParticleSettings& settings, int count, const Vector3& origin,
              const Quaternion& rotation = Quaternion(1, 0, 0, 0));
    void Step(const ParticleSettings& settings, float dt,
              const std::optional<Vector3>& attractor = std::nullopt);
    void Clear() { particles.clear(); }

    const std::vector<Particle>& Particles() const { return particles; }
    bool Empty() const { return particles.empty(); }

    // The particle's colour and size at its age.
    static Vector4 ColourOf(const ParticleSettings& settings, const Particle& particle);
    static float SizeOf(const ParticleSettings& settings, const Particle& particle);

private:
    float Uniform(float min, float max);
    Vector3 Direction(const ParticleSettings& settings);

    std::vector<Particle> particles;
    RandomGenerator random;
};

} // namespace Engine
