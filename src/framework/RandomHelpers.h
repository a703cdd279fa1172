#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class SystemRandom;
}

namespace Zarel::Base {

// Over the engine's shared random source. Each helper draws in the order given,
// so that a seed replays the same game.
namespace EngineRandomHelper {

// +1 or -1, from one uniform value.
float Sign();
int SignAsInt();
// The sign first, then a value in [min, max]; their product.
float SignedRange(float min, float max);
bool Bool();
// x, then y, then z, each in [min, max] of its axis.
glm::vec3 Range(const glm::vec3& min, const glm::vec3& max);

} // namespace EngineRandomHelper

// Over a seeded generator, one double per call.
namespace SystemRandomExtensions {

float NextFloat(Engine::SystemRandom& random);
float NextFloat(Engine::SystemRandom& random, float min, float max);
// -1 below one half, +1 from it on.
float NextSign(Engine::SystemRandom& random);
int NextSignAsInt(Engine::SystemRandom& random);
bool NextBool(Engine::SystemRandom& random);

} // namespace SystemRandomExtensions

// An index in [minInclusive, maxExclusive): from `random` when given, else from
// the engine's shared source.
int RandomIndex(int minInclusive, int maxExclusive, Engine::SystemRandom* random);

} // namespace Zarel::Base
