#pragma once

#include "box/BoxTape.h"

namespace Zarel {

// A sticker that shows the sticker of the room group the box's content belongs to, and
// is gone (folded and inactive, so it glues nothing) when that group has none.
class BoxGroupSticker final : public BoxTape {
    ENGINE_TYPE(BoxGroupSticker)
public:
    template <class V> void Reflect(V& v) { BoxTape::Reflect(v); }

    void SetMaterials(ItemGroupDefinition* group) override;
};

} // namespace Zarel
