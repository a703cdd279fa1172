#pragma once

#include "platform/graphics/DrawList.h"

#include <vector>

namespace Engine {

class ParticleEmitter;
class UiDrawList;

// World particles as draw items. Every particle of a look shares one mesh, so that all
// the emitters' particles of a look go into one instanced batch; see-through ones join
// `transparent`, the rest `opaque`. `eye` and `forward` give the view depth.
void AppendWorldParticles(const ParticleEmitter& emitter, const Vector3& eye,
                          const Vector3& forward, std::vector<DrawItem>& opaque,
                          std::vector<DrawItem>& transparent);

// Interface particles as shapes on top of the interface, in screen pixels: confetti
// as flakes that narrow as they turn edge-on, sparks and puffs as soft dots.
void AppendInterfaceParticles(const ParticleEmitter& emitter, UiDrawList& list);

} // namespace Engine
