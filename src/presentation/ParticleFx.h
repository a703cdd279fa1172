#pragma once

#include "platform/math/Math.h"
#include "platform/particles/ParticleSettings.h"

namespace Engine {
class ParticleEmitter;
class Transform;
} // namespace Engine

namespace Zarel::ParticleFx {

// The game's particle effects. Each answers the settings of a one-shot emitter.

// Paper confetti shot up from a bottom corner of the screen (`fromLeft` or the right),
// fluttering down over the screens; in canvas units.
Engine::ParticleSettings Confetti(bool fromLeft);
// Glints around a freed part, rising and shrinking away: gold for a common part (rank
// 0), the rarity's `colour` for a rarer one, and more and longer the rarer it is (1
// rare, 2 epic and above).
Engine::ParticleSettings Sparkles(const Engine::Vector4& colour, int rank);
// A few golden glints where a flying coin lands on its counter; in canvas units.
Engine::ParticleSettings CoinGlint();
// Cardboard dust puffed out along a flap's hinge (the emitter's x axis) as it folds; made
// once, since every fold puffs it.
const Engine::ParticleSettings& FoldDust();
// Confetti and glints bursting up out of a room as it opens.
Engine::ParticleSettings RoomOpening();

// A one-shot emitter of `settings` under `parent` (the scene's root when null) at the
// world `position`, turned by `rotation`, which plays from its first frame.
Engine::ParticleEmitter* SpawnInWorld(const Engine::ParticleSettings& settings,
                                      Engine::Transform* parent, const Engine::Vector3& position,
                                      const Engine::Quaternion& rotation = {1, 0, 0, 0});
// A one-shot emitter of interface `settings` on the canvas of `parent`, at the point of
// the parent's rectangle given from 0 to 1 by `anchor`.
Engine::ParticleEmitter* SpawnOnInterface(const Engine::ParticleSettings& settings,
                                          Engine::Transform& parent, const Engine::Vector2& anchor);

} // namespace Zarel::ParticleFx
