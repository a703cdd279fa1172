#pragma once

#include <cstdint>

namespace Engine {

// What the answer of a physics query on some layers rests on besides its own arguments:
// where the transforms stand, the colliders' shapes, which colliders on those layers take
// part (their order is the order they came in), every object's layer, and whether queries
// see triggers. A query asked again with the same arguments while the state stands
// answers as it did.
struct QueryState {
    std::uint64_t transformStamp = 0;
    std::uint64_t shapeEpoch = 0;
    std::uint64_t membership = 0; // comings and goings on the layers asked
    std::uint64_t layerEpoch = 0;
    bool hitTriggers = false;

    bool operator==(const QueryState&) const = default;
};

} // namespace Engine
