#pragma once

#include "framework/ZarelRoutine.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Zarel {

class Item;
class ItemBuildArea;
class ItemPart;
class Level;

struct AutoBuildStandardData {
    Engine::Ref<Zarel::Item> item;
    Engine::Ref<Zarel::Level> level;
    Engine::Ref<Zarel::ItemBuildArea> buildArea;
};

struct AutoBuildPlacePartData {
    Engine::Ref<Zarel::ItemPart> partToPlace;
    Engine::Ref<Zarel::Item> autoBuildItem;
    Engine::Ref<Zarel::Level> level;
    Engine::Ref<Zarel::ItemBuildArea> buildArea;
};

// An item taken out of its build slot by auto-build rises to the middle of the screen
// while the boxes (and, for an item to be sold, the build area) slide off; then its
// missing parts pop in one by one and the item-complete overlay offers its actions.
class AutoBuildStandardRoutine : public Base::ZarelRoutine<AutoBuildStandardData> {
    ENGINE_TYPE(AutoBuildStandardRoutine)
public:
    static constexpr float PartPopSeconds = 0.24f;
    static constexpr float PartPopScale = 1.3f;

    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    // The item's missing parts pop in on the item-complete overlay, then its actions.
    static Engine::Routine CompleteOnOverlayCo(Engine::Ref<Item> item);

protected:
    Engine::Routine ExecuteCo(AutoBuildStandardData data) override;
};

// The same when a freed part waits for a slot: while the item rises, the part flies
// into the slot the item has just left, and the build area slides off afterwards.
class AutoBuildPlacePartRoutine : public Base::ZarelRoutine<AutoBuildPlacePartData> {
    ENGINE_TYPE(AutoBuildPlacePartRoutine)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

protected:
    Engine::Routine ExecuteCo(AutoBuildPlacePartData data) override;
};

} // namespace Zarel
