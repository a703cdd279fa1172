#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Engine {
class UiImage;
class UiText;
} // namespace Engine

namespace Zarel {

class OrderData;

// An order's title in its rarity's look: the title text in the rarity's progress-text
// colour (bold when the rarity's title style is a bold one) on backgrounds in its
// progress-badge colour.
class OrderButtonTitle : public Engine::Component {
    ENGINE_TYPE(OrderButtonTitle)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("titleText", titleText);
        v("descriptionText", descriptionText);
        v("titleBackgrounds", titleBackgrounds);
    }

    void Set(const OrderData& order);

private:
    Engine::Ref<Engine::UiText> titleText;
    Engine::Ref<Engine::UiText> descriptionText;
    std::vector<Engine::Ref<Engine::UiImage>> titleBackgrounds;
};

} // namespace Zarel
