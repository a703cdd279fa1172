/*
 * Provides repeatable random draws. Random sends its draws through one shared generator, so each
 * draw shifts the results of later ones, while each SystemRandom owns its generator and keeps its
 * own sequence.
 */
#include "platform/random/Random.h"

#include <cmath>

namespace Engine {
namespace {

std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint32_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

} // namespace

void RandomGenerator::Seed(std::uint32_t seed) {
    // Spreads the 32-bit seed over four state words, so that nearby seeds start from very
    // different states.
    std::uint64_t x = seed;
    for (auto& s : state)
        s = SplitMix(x);
}

std::uint32_t RandomGenerator::NextUInt() {
    const std::uint32_t result = Rotl(state[1] * 5, 7) * 9;
    // Must be taken before the XORs below change state[1]; their order is part of the algorithm,
    // and changing it changes every sequence.
    const std::uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 11);
    return result;
}

double RandomGenerator::NextDouble() {
    // Scales by 2^-32, so the largest draw, 4294967295, still lands below 1.
    return NextUInt() * (1.0 / 4294967296.0);
}

RandomGenerator& Random::Shared() {
    static RandomGenerator shared;
    return shared;
}

void Random::InitState(std::uint32_t seed) {
    Shared().Seed(seed);
}

float Random::Value() {
    // 24 bits mapped onto [0, 1] with both ends reachable.
    return static_cast<float>(Shared().NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    // An empty range returns without drawing, which leaves the shared sequence where it was.
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(max - min);
    // Range(3, 7) has a span of 4, so a draw of 10 gives 3 + 10 % 4 = 5.
    return min + static_cast<int>(Shared().NextUInt() % span);
}

glm::quat Random::RotationUniform() {
    // Shoemake's uniform random rotation.
    const float u1 = Value(), u2 = Value() * 6.2831853f, u3 = Value() * 6.2831853f;
    // The squares of a and b add up to 1, so the quaternion is already unit length apart from
    // rounding.
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return glm::normalize(
        glm::quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        glm::vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f),
                    Range(-1.0f, 1.0f)}; // braces: x, y, z draw in order
        // Points in the corners of the cube are thrown away to keep the density even, so the
        // number of draws used varies.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

SystemRandom::SystemRandom(int seed) : generator(static_cast<std::uint32_t>(seed)) {}

double SystemRandom::NextDouble() {
    return generator.NextDouble();
}

int SystemRandom::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const double span = static_cast<double>(maxExclusive) - minInclusive;
    // The draw stays below 1: for Next(3, 7), 0.99 * 4 floors to 3 and gives 6, never 7.
    return minInclusive + static_cast<int>(std::floor(NextDouble() * span));
}

} // namespace Engine
