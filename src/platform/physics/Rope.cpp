/*
 * Simulates a rope as a chain of particles whose neighbours are held at rest lengths. Build lays
 * the chain along the path; each FixedUpdate then pins attached particles, moves the free ones and
 * corrects the lengths. Velocity is not stored but follows from the current and previous
 * positions, so whatever moves a particle also changes its speed. A built rope has one particle
 * more than it has rest lengths, and every insertion or removal has to keep that. Groups hold
 * particle ids rather than indices, since indices shift when the length changes.
 */
#include "platform/physics/Rope.h"

#include "platform/log/Log.h"
#include "platform/physics/RopeAttachment.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Runtime.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Engine {

ENGINE_REGISTER_COMPONENT(Rope)

namespace {
// Lower bound on the spacing, so that a resolution of zero or less cannot lead to a division by
// zero when pieces are counted.
constexpr float MinimumResolution = 0.001f;
}

void Rope::Awake() {
    Build();
}

// Starts from nothing each time, but nextId runs on, so ids from an earlier build are not used
// again. With fewer than two points the rope stays empty.
void Rope::Build() {
    particles.clear();
    restLengths.clear();
    groups.clear();
    if (path.size() < 2) {
        Log::Error("rope on " + gameObject()->Name() + " needs a path of at least two points");
        return;
    }
    const float spacing = std::max(resolution, MinimumResolution);
    const auto add = [&](const Vector3& p) {
        particles.push_back({p, p, false, nextId++});
        return particles.back().id;
    };
    Vector3 from = transform()->TransformPoint(path[0]);
    groups.push_back(add(from));
    for (std::size_t k = 1; k < path.size(); ++k) {
        const Vector3 to = transform()->TransformPoint(path[k]);
        const float length = glm::length(to - from);
        // Rounds up so that no piece exceeds the spacing: a length of 0.12 at 0.05 gives 3 pieces
        // of 0.04. Two points in the same place still get one element, of rest length 0.
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / spacing)));
        for (int j = 1; j <= pieces; ++j) {
            const int id =
                add(from + (to - from) * (static_cast<float>(j) / static_cast<float>(pieces)));
            restLengths.push_back(length / static_cast<float>(pieces));
            if (j == pieces) groups.push_back(id);
        }
        from = to;
    }
}

Vector3 Rope::ParticlePosition(int index) const {
    if (index < 0 || index >= ParticleCount()) return Vector3(0);
    return particles[static_cast<std::size_t>(index)].position;
}

Vector3 Rope::ParticleVelocity(int index) const {
    if (index < 0 || index >= ParticleCount()) return Vector3(0);
    const Particle& p = particles[static_cast<std::size_t>(index)];
    // Before the first step lastStep holds its default of 0.02, so this never divides by an unset
    // value.
    return (p.position - p.previous) / lastStep;
}

void Rope::SetParticleVelocity(int index, const Vector3& velocity) {
    if (index < 0 || index >= ParticleCount()) return;
    Particle& p = particles[static_cast<std::size_t>(index)];
    // Moves the previous position back instead of storing a speed: 1 unit per second at a step of
    // 0.02 puts it 0.02 behind. Integrate damps this motion like any other.
    p.previous = p.position - velocity * lastStep;
}

// Searches the whole chain, because SplitElement puts new ids between older ones and they are not
// in order.
int Rope::IndexOfId(int id) const {
    for (std::size_t i = 0; i < particles.size(); ++i)
        if (particles[i].id == id) return static_cast<int>(i);
    return -1;
}

int Rope::GroupParticle(int group) const {
    if (group < 0 || group >= GroupCount()) return -1;
    return IndexOfId(groups[static_cast<std::size_t>(group)]);
}

float Rope::RestLength() const {
    float sum = 0;
    for (float r : restLengths)
        sum += r;
    return sum;
}

float Rope::CurrentLength() const {
    float sum = 0;
    for (std::size_t i = 1; i < particles.size(); ++i)
        sum += glm::length(particles[i].position - particles[i - 1].position);
    return sum;
}

// Walks the rest lengths up to the cursor's share of the total. With three elements of 1 and a
// cursor of 0.5 the target is 1.5, which lies in element 1. A cursor on a joint takes the earlier
// element, and rounding at the far end falls back to the last one. Gives -1 for an empty rope.
int Rope::ElementAt(float cursor) const {
    const float target = std::clamp(cursor, 0.0f, 1.0f) * RestLength();
    float start = 0;
    for (int e = 0; e + 1 < ElementCount(); ++e) {
        start += restLengths[static_cast<std::size_t>(e)];
        if (start >= target) return e;
    }
    return ElementCount() - 1;
}

// The index must be an inner particle, with an element on either side. The total rest length stays
// the same, and a group whose particle is removed simply no longer finds its id.
void Rope::RemoveParticle(int index) {
    // Its two elements become one.
    const auto i = static_cast<std::size_t>(index);
    restLengths[i - 1] += restLengths[i];
    restLengths.erase(restLengths.begin() + index);
    particles.erase(particles.begin() + index);
}

void Rope::SplitElement(int element) {
    const auto e = static_cast<std::size_t>(element);
    const float spacing = std::max(resolution, MinimumResolution);
    const int pieces = static_cast<int>(std::ceil(restLengths[e] / spacing));
    if (pieces < 2) return;
    // Copies, not references, because the insertions below may move the particles in memory.
    const Particle a = particles[e], b = particles[e + 1];
    const float piece = restLengths[e] / static_cast<float>(pieces);
    restLengths[e] = piece;
    // Runs backwards since each insertion goes right after the element's first particle, so the
    // last one inserted ends up nearest to it. Previous positions are blended too, which gives the
    // new particles a velocity between those of their neighbours.
    for (int j = pieces - 1; j >= 1; --j) {
        const float t = static_cast<float>(j) / static_cast<float>(pieces);
        particles.insert(particles.begin() + element + 1,
                         Particle{glm::mix(a.position, b.position, t),
                                  glm::mix(a.previous, b.previous, t), false, nextId++});
        restLengths.insert(restLengths.begin() + element + 1, piece);
    }
}

// Growth goes into the one element at the cursor, which is then split. Shrinking uses up elements
// one by one: four of 0.05 cut to 0.12 at cursor 1 lose the last one whole, then 0.03 of the next,
// leaving 0.05, 0.05 and 0.02.
void Rope::ChangeLength(float newLength, float cursor, bool towardsEnd) {
    if (restLengths.empty()) return;
    float change = std::max(newLength, 0.0f) - RestLength();
    if (change > 0) {
        const int e = ElementAt(cursor);
        restLengths[static_cast<std::size_t>(e)] += change;
        SplitElement(e);
        return;
    }
    while (change < 0) {
        const int e = ElementAt(cursor);
        float& rest = restLengths[static_cast<std::size_t>(e)];
        const float take = std::min(-change, rest);
        rest -= take;
        change += take;
        // Rest length is left over only when the change has been fully taken, so this ends the
        // loop.
        if (rest > 1e-6f) continue;
        if (ElementCount() == 1) break; // the two ends always stay
        // The clamp keeps both end particles. At least two elements remain here, so there is an
        // inner particle to remove.
        RemoveParticle(std::clamp(towardsEnd ? e + 1 : e, 1, ParticleCount() - 2));
    }
}

// Pins are worked out afresh each step, so a particle is free again as soon as its attachment is
// disabled or gone.
void Rope::PinAttachments() {
    for (Particle& p : particles)
        p.pinned = false;
    // Attachments of a rope share their target: its matrix is worked out once a step.
    const Transform* lastTarget = nullptr;
    Matrix4 targetToWorld(1);
    for (const auto& component : gameObject()->Components()) {
        auto* attachment = dynamic_cast<RopeAttachment*>(component.get());
        if (!attachment || !attachment->IsActiveAndEnabled() || !attachment->Target()) continue;
        if (attachment->Target() != lastTarget) {
            lastTarget = attachment->Target();
            targetToWorld = lastTarget->LocalToWorldMatrix();
        }
        int index = -1;
        Vector3 position;
        if (!attachment->Pin(*this, targetToWorld, index, position)) continue;
        Particle& p = particles[static_cast<std::size_t>(index)];
        // Keeping the old position as the previous one gives the particle its target's motion,
        // which it carries on with when released.
        p.previous = p.position;
        p.position = position;
        p.pinned = true;
    }
}

void Rope::Integrate(float dt) {
    for (Particle& p : particles) {
        if (p.pinned) continue;
        // This is a displacement per step, not per second, and damping also applies per step: 0.02
        // keeps 98% of it.
        const Vector3 velocity = (p.position - p.previous) * (1 - damping);
        p.previous = p.position;
        p.position += velocity + gravity * (dt * dt);
    }
}

// Goes along the chain repeatedly, since correcting one element disturbs its neighbours; more
// iterations make a stiffer rope.
void Rope::SolveLengths() {
    for (int iteration = 0; iteration < iterations; ++iteration) {
        for (std::size_t e = 0; e < restLengths.size(); ++e) {
            Particle& a = particles[e];
            Particle& b = particles[e + 1];
            const float wa = a.pinned ? 0.0f : 1.0f, wb = b.pinned ? 0.0f : 1.0f;
            const Vector3 d = b.position - a.position;
            const float length = glm::length(d);
            // Two pinned ends cannot move, and coinciding particles give no direction to push in;
            // both would divide by zero.
            if (wa + wb == 0 || length < 1e-9f) continue;
            // The error is shared by the free ends: 0.06 against a rest length of 0.05 moves each
            // by 0.005, or a single free one by 0.01.
            const Vector3 correction =
                d * ((length - restLengths[e] * stretchingScale) / (length * (wa + wb)));
            a.position += correction * wa;
            b.position -= correction * wb;
        }
    }
}

void Rope::FixedUpdate() {
    // This rebuild drops earlier changes to the particles, such as a velocity or length set before
    // the first step.
    if (!stepped) Build();
    stepped = true;
    lastStep = Runtime::Current().GetTime().FixedDeltaTime();
    // Pinning comes first because the other two steps read the flags and must leave pinned
    // particles where the targets put them.
    PinAttachments();
    Integrate(lastStep);
    SolveLengths();
}

} // namespace Engine
