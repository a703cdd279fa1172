#pragma once

#include "box/BoxTape.h"

namespace Zarel {

// A sticker that glues like tape and keeps its own authored look whatever the box holds.
class BoxSingleSticker final : public BoxTape {
    ENGINE_TYPE(BoxSingleSticker)
public:
    template <class V> void Reflect(V& v) { BoxTape::Reflect(v); }

    void SetMaterials(ItemGroupDefinition*) override {}
};

} // namespace Zarel
