#pragma once

#include "platform/assets/Asset.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

#include <string>

namespace Zarel {

class ItemGroupDefinition;

// How rare an item is, and how that rarity looks: its title (also the trigger of the
// item-complete overlay), the room group whose box look its boxes wear, and the
// colours of build-slot badges and rarity tags.
class ItemRarity : public Engine::Asset {
    ENGINE_TYPE(ItemRarity)
public:
    template <class V> void Reflect(V& v) {
        v("title", title);
        v("group", group);
        v("itemCompleteFont", itemCompleteFont);
        v("buildSlotProgressText", buildSlotProgressText);
        v("buildSlotProgressBg", buildSlotProgressBg);
        v("tagBg", tagBg);
    }

    const std::string& Title() const { return title; }
    ItemGroupDefinition* Group() const { return group.Get(); }
    // The text style of titles in this rarity's look, by name.
    const std::string& ItemCompleteFont() const { return itemCompleteFont; }
    Engine::Vector4 BuildSlotProgressText() const { return buildSlotProgressText; }
    Engine::Vector4 BuildSlotProgressBg() const { return buildSlotProgressBg; }
    Engine::Vector4 TagBg() const { return tagBg; }

private:
    std::string title;
    Engine::Ref<ItemGroupDefinition> group;
    std::string itemCompleteFont;
    Engine::Vector4 buildSlotProgressText{1, 1, 1, 1};
    Engine::Vector4 buildSlotProgressBg{0, 0, 0, 1};
    Engine::Vector4 tagBg{1, 1, 1, 1};
};

} // namespace Zarel
