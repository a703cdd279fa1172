#pragma once

#include "platform/scene/Object.h"

namespace Engine {

// A shared data asset: loaded once from assets/, alive for the whole process,
// reached by typed references and never copied by Instantiate.
class Asset : public Object {
public:
    Asset() = default;
    // Called once after the asset's fields are loaded and its references resolved.
    virtual void OnLoaded() {}
};

} // namespace Engine
