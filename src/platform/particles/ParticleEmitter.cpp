/*
 * Drives one particle simulation from a clock that restarts with each play. Playing fixes the
 * burst origin and rotation; every advance after that moves the living particles, then releases
 * the bursts that have come due. The frame update feeds in game time and can destroy the object
 * once nothing is left to show.
 */
#include "platform/particles/ParticleEmitter.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace Engine {
ENGINE_REGISTER_COMPONENT(ParticleEmitter)

// Emitters draw in the order they are made, each from its own sequence, so that a run
// with a given seed shows the same particles and no game draw is spent on them.
std::uint32_t ParticleEmitter::NextSeed() {
    static std::uint32_t next = 0x5eed;
    return next++;
}

float ParticleEmitter::InterfaceScale() const {
    if (settings.space != ParticleSpace::Interface) return 1;
    const auto* rect = GetComponent<UiRect>();
    const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    return canvas ? std::max(canvas->ScaleFactor(), 1e-3f) : 1.0f;
}

Vector3 ParticleEmitter::Origin() const {
    if (settings.space == ParticleSpace::World) return transform()->Position();
    const auto* rect = GetComponent<UiRect>();
    if (!rect) return Vector3(0);
    // The rectangle is in screen pixels: a centre at 960 with a scale of 2 becomes 480 canvas
    // units.
    return Vector3(rect->ScreenRect().Center() / InterfaceScale(), 0);
}

void ParticleEmitter::Start() {
    if (playOnStart && !played) Play();
}

void ParticleEmitter::Play() {
    PlayAt(Origin());
}

void ParticleEmitter::PlayAt(const Vector3& origin) {
    burstOrigin = origin;
    burstRotation =
        settings.space == ParticleSpace::World ? transform()->Rotation() : Quaternion(1, 0, 0, 0);
    clock = 0;
    nextBurst = 0;
    played = true;
    // Advance walks the bursts by index and stops at the first not yet due, so they must stand in
    // time order.
    std::stable_sort(
        settings.bursts.begin(), settings.bursts.end(),
        [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    Advance(0);
}

void ParticleEmitter::Update() {
    Advance(Runtime::Current().GetTime().DeltaTime());
    // Without bursts IsDone holds from the outset, so `played` keeps an emitter that has not
    // played from destroying its object.
    if (played && destroyWhenDone && IsDone()) Runtime::Current().Destroy(gameObject());
}

void ParticleEmitter::Advance(float dt) {
    if (!played) return;
    // Moving before emitting spares newborn particles this step's ageing; PlayAt's zero step
    // releases the bursts at time 0 at once.
    simulation.Step(settings, dt, AttractorPosition());
    clock += dt;
    for (; nextBurst < settings.bursts.size() && settings.bursts[nextBurst].time <= clock;
         ++nextBurst)
        simulation.Emit(settings, settings.bursts[nextBurst].count, burstOrigin, burstRotation);
}

std::optional<Vector3> ParticleEmitter::AttractorPosition() const {
    if (attractor && settings.space == ParticleSpace::World) return attractor->Position();
    return attractorPoint;
}

} // namespace Engine
