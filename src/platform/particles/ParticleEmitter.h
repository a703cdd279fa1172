#pragma once

#include "platform/particles/ParticleSimulation.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <optional>

namespace Engine {

class Transform;

// Plays its settings' bursts from its own position (its element's centre on the
// interface) and moves the particles every frame. The renderer draws every emitter's
// particles in one batch per look: the world's with the scene, the interface's over
// the screens. A one-shot emitter destroys its object when its last particle dies.
class ParticleEmitter final : public Component {
    ENGINE_TYPE(ParticleEmitter)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        settings.Reflect(v);
        v("playOnStart", playOnStart);
        v("destroyWhenDone", destroyWhenDone);
        v("attractor", attractor);
    }

    ParticleSettings& Settings() { return settings; }
    const ParticleSettings& Settings() const { return settings; }
    void SetPlayOnStart(bool play) { playOnStart = play; }
    void SetDestroyWhenDone(bool destroy) { destroyWhenDone = destroy; }
    bool DestroysWhenDone() const { return destroyWhenDone; }
    // Particles are drawn towards this transform's position (world space only)...
    void SetAttractor(Transform* target) { attractor = target; }
    // ...or towards a fixed point in the space's units.
    void SetAttractorPoint(const std::optional<Vector3>& point) { attractorPoint = point; }

    // Starts the bursts again from the emitter's position; the particles alive go on.
    void Play();
    // The same from a point in the space's units (the emission box keeps the emitter's
    // turn).
    void PlayAt(const Vector3& origin);
    // Advances the bursts and the particles by `dt` seconds (Update does, at game time).
    void Advance(float dt);

    bool IsPlaying() const { return nextBurst < settings.bursts.size(); }
    bool IsDone() const { return !IsPlaying() && simulation.Empty(); }
    const std::vector<Particle>& Particles() const { return simulation.Particles(); }
    // Screen pixels per canvas unit for an emitter on the interface; 1 elsewhere.
    float InterfaceScale() const;
    // Where the emitter sits in its space's units.
    Vector3 Origin() const;

protected:
    void Start() override;
    void Update() override;

private:
    std::optional<Vector3> AttractorPosition() const;

    ParticleSettings settings;
    bool playOnStart = true;
    bool destroyWhenDone = true;
    Ref<Transform> attractor;
    std::optional<Vector3> attractorPoint;

    ParticleSimulation simulation{NextSeed()};
    Vector3 burstOrigin{0};
    Quaternion burstRotation{1, 0, 0, 0};
    float clock = 0;
    std::size_t nextBurst = 0;
    bool played = false;

    static std::uint32_t NextSeed();
};

} // namespace Engine
