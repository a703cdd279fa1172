/*
 * Builds layer bit masks from lists of layer indices. The other overloads forward to the span
 * versions, the pointer ones only after ReportMissing has ruled out a null list.
 */
#include "framework/Layers.h"

#include "platform/log/Log.h"

namespace Zarel::Base::LayerMaskHelper {
namespace {

bool ReportMissing(const std::vector<int>* layers, const char* operation) {
    if (layers != nullptr) return false;
    Engine::Log::Error(std::string("LayerMaskHelper.") + operation +
                       ": argument \"layers\" is missing; using an empty mask");
    return true;
}

} // namespace

LayerMask GetMask(std::span<const int> layers) {
    unsigned bits = 0;
    for (const int layer : layers) {
        // The range check also keeps the shift defined, as shifting 32 bits by a negative count or
        // by 32 and more is not. Layers 0 and 4 give 1 + 16 = 17.
        if (layer >= 0 && layer <= 31) bits |= 1u << layer;
    }
    return static_cast<LayerMask>(bits);
}

LayerMask GetMask(std::initializer_list<int> layers) {
    return GetMask(std::span<const int>(layers.begin(), layers.size()));
}

LayerMask GetMask(const std::vector<int>* layers) {
    return ReportMissing(layers, "GetMask") ? 0 : GetMask(std::span<const int>(*layers));
}

LayerMask GetMaskExcluding(std::span<const int> layers) {
    // Flips all 32 bits, so an empty list, unlike a missing one, gives -1: every layer.
    return ~GetMask(layers);
}

LayerMask GetMaskExcluding(std::initializer_list<int> layers) {
    return ~GetMask(layers);
}

LayerMask GetMaskExcluding(const std::vector<int>* layers) {
    return ReportMissing(layers, "GetMaskExcluding")
               ? 0
               : GetMaskExcluding(std::span<const int>(*layers));
}

} // namespace Zarel::Base::LayerMaskHelper
