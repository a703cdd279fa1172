#pragma once

#include "platform/assets/Asset.h"
#include "platform/graphics/Material.h"
#include "platform/math/Math.h"
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

#include <map>
#include <string>

namespace Zarel {

// The three sample looks the room decoration shop offers for a room group.
struct DecorationSamples {
    Engine::Ref<Engine::Material> m0;
    Engine::Ref<Engine::Material> m1;
    Engine::Ref<Engine::Material> m2;

    // m1 for 1, m2 for 2, m0 for anything else, so a bad index still shows a sample.
    Engine::Material* GetSample(int index) const;

    template <class V> void Reflect(V& v) {
        v("m0", m0);
        v("m1", m1);
        v("m2", m2);
    }
};

// A room theme (the room group): what its boxes look like, its tape and sticker, the
// colour of its delivery container, the price of its room pack and its decoration
// samples. The title doubles as the id of the group's room orders.
class ItemGroupDefinition : public Engine::Asset {
    ENGINE_TYPE(ItemGroupDefinition)
public:
    enum class PriceTier { Normal = 0, Expensive = 1 };

    template <class V> void Reflect(V& v) {
        v("title", title);
        v("boxBaseBase", boxBaseBase);
        v("boxBaseNormal", boxBaseNormal);
        v("boxBaseColor", boxBaseColor);
        v("boxExtraBase", boxExtraBase);
        v("boxExtraNormal", boxExtraNormal);
        v("boxExtraColor", boxExtraColor);
        v("sticker", sticker);
        v("tape", tape);
        v("containerColor", containerColor);
        v("priceTier", priceTier);
        v("overridePackPrice", overridePackPrice);
        v("decorationSamples", decorationSamples);
    }

    const std::string& Title() const { return title; }
    // The variant of a box material in this group's look: "tape" becomes the group's
    // tape, a name ending in "extras" takes the extra maps and tint, any other the base
    // ones. Each variant is made once per source material name and kept.
    Engine::Material* GetGroupMaterial(const Engine::Material& source);
    Engine::Material* GetStickerMaterial() const { return sticker.Get(); }
    Engine::Material* GetTapeMaterial() const { return tape.Get(); }
    Engine::Vector4 ContainerColor() const { return containerColor; }
    PriceTier Tier() const { return priceTier; }
    // The room pack's price in coins: the override when set, else the economy's tier price.
    int GetPackPrice() const;
    Engine::Material* GetDecorationSample(int index) const {
        return decorationSamples.GetSample(index);
    }

private:
    std::string title;
    // Textures are named; the renderer makes them procedurally.
    std::string boxBaseBase;
    std::string boxBaseNormal;
    Engine::Vector4 boxBaseColor{1, 1, 1, 1};
    std::string boxExtraBase;
    std::string boxExtraNormal;
    Engine::Vector4 boxExtraColor{1, 1, 1, 1};
    Engine::Ref<Engine::Material> sticker;
    Engine::Ref<Engine::Material> tape;
    Engine::Vector4 containerColor{1, 1, 1, 1};
    PriceTier priceTier = PriceTier::Normal;
    int overridePackPrice = 0;
    DecorationSamples decorationSamples;
    std::map<std::string, Engine::Material*> groupMaterials;
};

} // namespace Zarel

namespace Engine {
ENGINE_ENUM_NAMES(Zarel::ItemGroupDefinition::PriceTier,
                  {"Normal", Zarel::ItemGroupDefinition::PriceTier::Normal},
                  {"Expensive", Zarel::ItemGroupDefinition::PriceTier::Expensive})
} // namespace Engine
