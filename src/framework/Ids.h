#pragma once

#include "framework/ZarelId.h"

namespace Zarel {

class Box;
class Item;
class Room;
class Archetype;
class ItemGroupDefinition;

// Each identifier is the name of the catalogue object it identifies, so renaming
// that object changes what saved data refers to.

class BoxId final : public Base::ZarelId<Box> {
public:
    using ZarelId::ZarelId;
};

class ItemId final : public Base::ZarelId<Item> {
public:
    using ZarelId::ZarelId;
};

class RoomId final : public Base::ZarelId<Room> {
public:
    using ZarelId::ZarelId;
};

class ArchetypeId final : public Base::ZarelId<Archetype> {
public:
    using ZarelId::ZarelId;
};

class GroupId final : public Base::ZarelId<ItemGroupDefinition> {
public:
    using ZarelId::ZarelId;
};

} // namespace Zarel
