#pragma once

#include "framework/ShakeConfig.h"
#include "platform/assets/Asset.h"
#include "platform/reflect/TypeInfo.h"

#include <vector>

namespace Zarel::Base {

// The authored list of camera shakes; iterates over its entries.
class CameraShakeCollection final : public Engine::Asset {
    ENGINE_TYPE(CameraShakeCollection)
public:
    template <class V> void Reflect(V& v) { v("shakes", shakes); }

    const std::vector<ShakeConfig>& Shakes() const { return shakes; }
    auto begin() const { return shakes.begin(); }
    auto end() const { return shakes.end(); }

private:
    std::vector<ShakeConfig> shakes;
};

} // namespace Zarel::Base
