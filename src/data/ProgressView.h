#pragma once

#include "framework/Ids.h"

#include <concepts>
#include <vector>

namespace Zarel {

// What the item catalogue reads of the player's progress. Anything that answers these
// four questions converts to it, so a caller passes the save game manager or, in a
// test, a save game model of its own. The view only borrows the save for one call.
template <class Save>
concept Progress = requires(const Save& save, const RoomId& room, const ItemId& item) {
    { save.GetOpenRooms() } -> std::convertible_to<std::vector<RoomId>>;
    { save.IsRoomOpen(room) } -> std::convertible_to<bool>;
    { save.HasItemInHouse(item) } -> std::convertible_to<bool>;
    { save.GetOwnedItems() } -> std::convertible_to<std::vector<ItemId>>;
};

class ProgressView {
public:
    template <Progress Save> ProgressView(const Save& save) : target(&save), ops(&OpsOf<Save>) {}

    std::vector<RoomId> GetOpenRooms() const { return ops->openRooms(target); }
    bool IsRoomOpen(const RoomId& room) const { return ops->isRoomOpen(target, room); }
    bool HasItemInHouse(const ItemId& item) const { return ops->hasItemInHouse(target, item); }
    std::vector<ItemId> GetOwnedItems() const { return ops->ownedItems(target); }

private:
    struct Ops {
        std::vector<RoomId> (*openRooms)(const void*);
        bool (*isRoomOpen)(const void*, const RoomId&);
        bool (*hasItemInHouse)(const void*, const ItemId&);
        std::vector<ItemId> (*ownedItems)(const void*);
    };

    template <class Save> static const Save& As(const void* save) {
        return *static_cast<const Save*>(save);
    }

    template <class Save>
    static constexpr Ops OpsOf{
        [](const void* save) -> std::vector<RoomId> { return As<Save>(save).GetOpenRooms(); },
        [](const void* save, const RoomId& room) -> bool {
            return As<Save>(save).IsRoomOpen(room);
        },
        [](const void* save, const ItemId& item) -> bool {
            return As<Save>(save).HasItemInHouse(item);
        },
        [](const void* save) -> std::vector<ItemId> { return As<Save>(save).GetOwnedItems(); },
    };

    const void* target;
    const Ops* ops;
};

} // namespace Zarel
