#pragma once

#include "framework/OrientedBox.h"
#include "platform/math/Math.h"
#include "platform/physics/QueryState.h"
#include "platform/physics/QueryTypes.h"

#include <array>

namespace Engine {
class BoxCollider;
class Collider;
} // namespace Engine

namespace Zarel {

class BoxPart;

// One part found lying around a probed collider.
struct ProbeHit {
    BoxPart* part = nullptr;
    Engine::Collider* collider = nullptr;
    // The hit collider's origin in the probed collider's local space: below zero is
    // the outer side, against the facing.
    float z = 0;
    // Facing of the hit against the probed collider's facing: 1 is the same way.
    float d = 0;
};

// The overlap buffer of one part: a query never reports more than this many colliders.
using OverlapHits = std::array<Engine::Collider*, 10>;

// The buffer of one part's standard probe, with the collider it last probed and the
// physics state it probed at: the fold rules ask the same probe several times in one tap
// (the tap's search, its fold, every tap hint of the box), and until something moves,
// comes, goes or changes layer the colliders found stand as they were.
class ProbeHits {
    friend class PartProbe;

    OverlapHits colliders{};
    int count = 0;
    const Engine::BoxCollider* probed = nullptr;
    Engine::QueryState state;
};

// The probe every hold and glue rule rests on: the collider's world box moved 0.05
// against its facing, its half depth (local z) stretched by 1.2, overlapped with the
// layer BoxSide. Each hit names the nearest part on the hit's object or its
// ancestors; hits without a part, and hits on `self`, are left out.
class PartProbe {
public:
    static constexpr float Offset = 0.05f;
    static constexpr float DepthScale = 1.2f;

    static Base::Box ProbeBox(const Engine::BoxCollider& collider);

    template <class Visit>
    static void ForEachHit(const Engine::BoxCollider& collider, const BoxPart* self,
                           ProbeHits& hits, Visit&& visit) {
        const int count = Probe(collider, hits);
        for (int i = 0; i < count; ++i) {
            ProbeHit hit;
            if (Describe(collider, self, hits.colliders[static_cast<std::size_t>(i)], hit))
                visit(hit);
        }
    }

    // Every part on the layer BoxSide that overlaps `box`, nearest part per collider,
    // `self` left out; used by probes that are not the standard one (the fold's cover).
    template <class Visit>
    static void ForEachPartIn(const Base::Box& box, const BoxPart* self, OverlapHits& hits,
                              Visit&& visit) {
        const int count = Overlap(box, hits);
        for (int i = 0; i < count; ++i)
            if (BoxPart* part = OwnerOf(hits[static_cast<std::size_t>(i)]); part && part != self)
                visit(part);
    }

    static BoxPart* OwnerOf(const Engine::Collider* collider);

private:
    // The colliders of the standard probe around `collider`, read from `hits` when they
    // were found there for the same collider in the same physics state.
    static int Probe(const Engine::BoxCollider& collider, ProbeHits& hits);
    static int Overlap(const Base::Box& box, OverlapHits& hits);
    static Engine::LayerMask Mask();
    static bool Describe(const Engine::BoxCollider& probed, const BoxPart* self,
                         Engine::Collider* hitCollider, ProbeHit& out);
};

} // namespace Zarel
