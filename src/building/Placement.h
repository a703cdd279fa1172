#pragma once

#include "platform/math/Math.h"

namespace Zarel {

// The parts of a translation-rotation-scale matrix, as an item part's placement is
// given (Item::GetPartPlacement).
struct Placement {
    Engine::Vector3 position{0};
    Engine::Quaternion rotation{1, 0, 0, 0};
    Engine::Vector3 scale{1};

    static Placement Of(const Engine::Matrix4& matrix);
};

} // namespace Zarel
