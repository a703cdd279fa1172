#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// A small, fast, fully specified generator (xoshiro128**), so that a seed gives
// the same draws on every platform and standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0x1234567u) { Seed(seed); }
    void Seed(std::uint32_t seed);
    std::uint32_t NextUInt();
    // Uniform in [0, 1).
    double NextDouble();

private:
    std::uint32_t state[4]{};
};

// The engine's shared random source for presentation choices.
// Value() is uniform in [0, 1] (both ends included), Range(float) in [min, max],
// Range(int) in [min, max).
class Random {
public:
    static void InitState(std::uint32_t seed);
    static float Value();
    static float Range(float min, float max);
    static int Range(int min, int max);
    static glm::quat RotationUniform();
    static glm::vec3 InsideUnitSphere();
    static RandomGenerator& Shared();
};

// The seeded generator used where draws must follow a given order (orders,
// puzzles): NextDouble() in [0, 1), Next(min, max) in [min, max).
class SystemRandom {
public:
    explicit SystemRandom(int seed);
    double NextDouble();
    int Next(int minInclusive, int maxExclusive);
    int Next(int maxExclusive) { return Next(0, maxExclusive); }

private:
    RandomGenerator generator;
};

} // namespace Engine
