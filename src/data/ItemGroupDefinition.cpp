/*
 * Builds and caches the materials that give a room group its look, and picks its pack price and
 * decoration samples. Box materials are looked up by source name, and only a miss makes a variant.
 * The cache lives in the asset, so sources sharing a name share one variant.
 */
#include "data/ItemGroupDefinition.h"

#include "data/EconomyManager.h"
#include "platform/reflect/Reflect.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(ItemGroupDefinition)

Engine::Material* DecorationSamples::GetSample(int index) const {
    switch (index) {
    case 1:
        return m1.Get();
    case 2:
        return m2.Get();
    default:
        return m0.Get();
    }
}

namespace {
bool EndsWith(const std::string& text, std::string_view suffix) {
    // The size test must come first, since the unsigned subtraction would wrap for a text shorter
    // than the suffix. "box_extras" has 10 characters, so its last 6 are compared from position 4.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
} // namespace

Engine::Material* ItemGroupDefinition::GetGroupMaterial(const Engine::Material& source) {
    const std::string& sourceName = source.Name();
    if (const auto cached = groupMaterials.find(sourceName); cached != groupMaterials.end())
        return cached->second;
    Engine::Material* variant = nullptr;
    if (sourceName == "tape") {
        variant = tape.Get();
    } else {
        const bool extras = EndsWith(sourceName, "extras");
        // Textures and tint go onto a copy, which leaves the source's own look for other groups.
        variant = source.Copy();
        variant->SetTexture("_BaseMap", extras ? boxExtraBase : boxBaseBase);
        variant->SetTexture("_BumpMap", extras ? boxExtraNormal : boxBaseNormal);
        variant->SetColor(extras ? boxExtraColor : boxBaseColor);
    }
    groupMaterials.emplace(sourceName, variant);
    return variant;
}

int ItemGroupDefinition::GetPackPrice() const {
    // Zero or a negative override counts as not set.
    return overridePackPrice > 0 ? overridePackPrice : EconomyManager::RoomPackPrice(priceTier);
}

} // namespace Zarel
