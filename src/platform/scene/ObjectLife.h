#pragma once

#include <memory>

namespace Engine {

// Shared by an engine object and every handle to it; flips to false when the object
// is destroyed, so handles and tweens can tell that their target is gone.
struct ObjectLife {
    bool alive = true;
};

using LifeToken = std::shared_ptr<const ObjectLife>;

} // namespace Engine
