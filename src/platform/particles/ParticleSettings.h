#pragma once

#include "platform/curve/AnimationCurve.h"
#include "platform/curve/Color.h"
#include "platform/curve/Gradient.h"
#include "platform/math/Math.h"
#include "platform/reflect/EnumNames.h"

#include <vector>

namespace Engine {

// Where particles live: in the world (metres, drawn with the scene) or on the
// interface (canvas units from the bottom-left, drawn over every screen).
enum class ParticleSpace { World, Interface };
ENGINE_ENUM_NAMES(ParticleSpace, {"world", ParticleSpace::World},
                  {"interface", ParticleSpace::Interface})

// What a particle looks like: a tumbling paper flake, a bright unlit spark, or a soft
// see-through puff of dust.
enum class ParticleLook { Confetti, Spark, Puff };
ENGINE_ENUM_NAMES(ParticleLook, {"confetti", ParticleLook::Confetti},
                  {"spark", ParticleLook::Spark}, {"puff", ParticleLook::Puff})

// A number of particles released at a moment after the emitter plays.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    template <class V> void Reflect(V& v) {
        v("time", time);
        v("count", count);
    }
};

// How an emitter's particles are born and how they move and change over their life.
// Speeds, sizes and accelerations are in the space's units (metres, or canvas units).
struct ParticleSettings {
    ParticleSpace space = ParticleSpace::World;
    ParticleLook look = ParticleLook::Spark;
    int maxParticles = 256;
    std::vector<ParticleBurst> bursts{{0, 20}};
    float lifetimeMin = 1, lifetimeMax = 1.5f;
    Vector3 direction{0, 1, 0};
    float spreadDegrees = 30; // half-angle of the cone the particles leave in
    float speedMin = 1, speedMax = 2;
    float emitRadius = 0;   // particles start anywhere inside a ball of this radius...
    Vector3 emitExtents{0}; // ...moved anywhere inside a box of these half sizes (emitter axes)
    float sizeMin = 0.05f, sizeMax = 0.1f;
    float spinMin = 0, spinMax = 360; // degrees per second, either way round
    Vector3 gravity{0, -9.81f, 0};
    float drag = 0; // velocity lost per second, as a rate
    // Acceleration towards the emitter's attractor when it has one.
    float attraction = 0;
    // Colours a particle is born with, one at random; white without any.
    std::vector<Color> startColours;
    // Multiplies the start colour over normalised life (0 birth, 1 death).
    Gradient colourOverLife;
    // Multiplies the start size over normalised life; without keys the size holds.
    AnimationCurve sizeOverLife;

    template <class V> void Reflect(V& v) {
        v("space", space);
        v("look", look);
        v("maxParticles", maxParticles);
        v("bursts", bursts);
        v("lifetimeMin", lifetimeMin);
        v("lifetimeMax", lifetimeMax);
        v("direction", direction);
        v("spreadDegrees", spreadDegrees);
        v("speedMin", speedMin);
        v("speedMax", speedMax);
        v("emitRadius", emitRadius);
        v("emitExtents", emitExtents);
        v("sizeMin", sizeMin);
        v("sizeMax", sizeMax);
        v("spinMin", spinMin);
        v("spinMax", spinMax);
        v("gravity", gravity);
        v("drag", drag);
        v("attraction", attraction);
        v("startColours", startColours);
        v("colourOverLife", colourOverLife);
        v("sizeOverLife", sizeOverLife);
    }
};

} // namespace Engine
