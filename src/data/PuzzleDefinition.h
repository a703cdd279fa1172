#pragma once

#include "framework/Ids.h"

#include <string>
#include <utility>

namespace Zarel {

// One box to open and the item part inside it. Order handlers may swap the part after
// the box was chosen, so the fields stay open.
struct PuzzleDefinition {
    BoxId box;
    std::string partId;

    PuzzleDefinition() = default;
    PuzzleDefinition(BoxId boxId, std::string part)
        : box(std::move(boxId)), partId(std::move(part)) {}

    // "BoxA: Lamp_1".
    std::string ToString() const { return box.Id() + ": " + partId; }
    // A puzzle needs both a box and a part.
    bool IsEmpty() const { return box.IsEmpty() || partId.empty(); }

    friend bool operator==(const PuzzleDefinition&, const PuzzleDefinition&) = default;
};

} // namespace Zarel
