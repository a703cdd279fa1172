#pragma once

#include "framework/ZarelRoutine.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Zarel {

class BuildSubPanel;
class Item;
class Level;
class LevelMode;

struct ItemToHouseData {
    Engine::Ref<Zarel::Item> item;
    Engine::Ref<Zarel::Level> level;
    Engine::Ref<Zarel::LevelMode> levelMode;
};

struct ItemToHouseBtnData {
    Engine::Ref<Zarel::Item> item;
    Engine::Ref<Zarel::Level> level;
};

// A kept item leaves the build area for the house: the completion overlay closes, the
// house view comes in centred on the item's room, then the item's slot empties and the
// player owns it. The level mode then hands the item to the house (House::PlaceItemCo).
class ItemToHouseRoutine : public Base::ZarelRoutine<ItemToHouseData> {
    ENGINE_TYPE(ItemToHouseRoutine)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    // The item's slot empties and the save game owns the item.
    static void MoveToOwnedItems(Item& item, Level* level);

protected:
    Engine::Routine ExecuteCo(ItemToHouseData data) override;
};

// The same with the house view left out: the item is owned at once, then shrinks on
// its way to the ground point under the panel's house button, which counts it as new.
class ItemToHouseBtnRoutine : public Base::ZarelRoutine<ItemToHouseBtnData> {
    ENGINE_TYPE(ItemToHouseBtnRoutine)
public:
    static constexpr float FlightSeconds = 0.5f;
    static constexpr float ArrivedScale = 0.1f;
    static constexpr float AfterArrivalSeconds = 0.2f;

    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    // Where the flight ends: under the house button, or the world origin when the
    // button's ray never meets the ground.
    static Engine::Vector3 Target();

protected:
    Engine::Routine ExecuteCo(ItemToHouseBtnData data) override;

private:
    static BuildSubPanel* BuildSub();
};

} // namespace Zarel
