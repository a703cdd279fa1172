#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Engine {

// A rope of particles joined in a chain by distance constraints ("elements"),
// simulated at the fixed step by position-based verlet integration: deterministic,
// cheap, and without collisions. It is laid along `path` (control points in the
// rope object's local space) when it wakes, and again at its first step, so that a
// rope whose object was placed after waking starts where the object is; the particle
// at each control point forms one particle group, which attachments pin to
// transforms. Positions are in world space.
class Rope final : public Component {
    ENGINE_TYPE(Rope)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("path", path);
        v("resolution", resolution);
        v("stretchingScale", stretchingScale);
        v("damping", damping);
        v("iterations", iterations);
        v("gravity", gravity);
    }

    struct Element {
        int first; // particle indices
        int second;
    };

    int ParticleCount() const { return static_cast<int>(particles.size()); }
    int ElementCount() const { return static_cast<int>(restLengths.size()); }
    Element GetElement(int index) const { return {index, index + 1}; }
    Vector3 ParticlePosition(int index) const;
    Vector3 ParticleVelocity(int index) const;
    void SetParticleVelocity(int index, const Vector3& velocity);

    int GroupCount() const { return static_cast<int>(groups.size()); }
    // The groups the rope is laid with: one per control point of its path, known
    // before the rope wakes.
    int BlueprintGroupCount() const { return static_cast<int>(path.size()); }
    // The particle of a group now, or -1 once the length cursor removed it.
    int GroupParticle(int group) const;

    // Sum of the elements' rest lengths, before stretching.
    float RestLength() const;
    // Scales every rest length: below 1 the rope pulls itself shorter.
    float StretchingScale() const { return stretchingScale; }
    void SetStretchingScale(float value) { stretchingScale = value; }
    // Length along the particles as they lie now.
    float CurrentLength() const;

    // Adds or removes rest length at the fraction `cursor` of the rope's length;
    // particles are removed towards the end when `towardsEnd`, else towards the
    // start, and inserted where an element grows past twice the resolution.
    void ChangeLength(float newLength, float cursor, bool towardsEnd);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 previous;
        bool pinned;
        int id;
    };

    void Build();
    int IndexOfId(int id) const;
    int ElementAt(float cursor) const;
    void RemoveParticle(int index);
    void SplitElement(int element);
    void Integrate(float dt);
    void PinAttachments();
    void SolveLengths();

    std::vector<Vector3> path;
    float resolution = 0.05f;
    float stretchingScale = 1;
    float damping = 0.02f;
    int iterations = 12;
    Vector3 gravity{0, -9.81f, 0};
    std::vector<Particle> particles;
    std::vector<float> restLengths; // element i joins particles i and i + 1
    std::vector<int> groups;        // particle id of each control point
    int nextId = 0;
    float lastStep = 0.02f;
    bool stepped = false;
};

} // namespace Engine
