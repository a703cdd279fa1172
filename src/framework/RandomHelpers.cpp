/*
 * Draws random signs, bools, ranges and indices, either from the engine's shared source or from a
 * generator the caller passes in. The integer sign helpers go through the float ones, so both
 * forms use up the same draws.
 */
#include "framework/RandomHelpers.h"

#include "platform/random/Random.h"

namespace Zarel::Base {

namespace EngineRandomHelper {

float Sign() {
    // A value of exactly 0.5 counts as +1 here, whereas Bool below answers false for it.
    return Engine::Random::Value() - 0.5f >= 0.0f ? 1.0f : -1.0f;
}

int SignAsInt() {
    return Sign() > 0.0f ? 1 : -1;
}

float SignedRange(float min, float max) {
    // Two statements: the operands of one product are drawn in no fixed order.
    const float sign = Sign();
    // With min 2 and max 5, the result lies in [2, 5] or [-5, -2], never between -2 and 2.
    return sign * Engine::Random::Range(min, max);
}

bool Bool() {
    return Engine::Random::Value() > 0.5f;
}

glm::vec3 Range(const glm::vec3& min, const glm::vec3& max) {
    // Braced, so the three draws run left to right.
    return glm::vec3{Engine::Random::Range(min.x, max.x), Engine::Random::Range(min.y, max.y),
                     Engine::Random::Range(min.z, max.z)};
}

} // namespace EngineRandomHelper

namespace SystemRandomExtensions {

float NextFloat(Engine::SystemRandom& random) {
    return static_cast<float>(random.NextDouble());
}

float NextFloat(Engine::SystemRandom& random, float min, float max) {
    // The product and sum are in double and narrowed once: 10 to 20 with a draw of 0.25 gives
    // 12.5.
    return static_cast<float>(min + (max - min) * random.NextDouble());
}

float NextSign(Engine::SystemRandom& random) {
    return random.NextDouble() < 0.5 ? -1.0f : 1.0f;
}

int NextSignAsInt(Engine::SystemRandom& random) {
    return NextSign(random) > 0.0f ? 1 : -1;
}

bool NextBool(Engine::SystemRandom& random) {
    return random.NextDouble() >= 0.5;
}

} // namespace SystemRandomExtensions

int RandomIndex(int minInclusive, int maxExclusive, Engine::SystemRandom* random) {
    return random != nullptr ? random->Next(minInclusive, maxExclusive)
                             : Engine::Random::Range(minInclusive, maxExclusive);
}

} // namespace Zarel::Base
