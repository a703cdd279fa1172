/*
 * Connects the decoration options with the current room and the save game. Awake numbers the
 * options and listens to their events; SetRoom shows them the room's saved record. A use or a
 * purchase is written to the save first, then read back into all options and applied to the room.
 * Awake has to run before SetRoom, since it fills the list that SetRoom walks.
 */
#include "ui/RoomDecorationShop.h"

#include "house/Room.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"
#include "ui/RoomDecorationShopOption.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(RoomDecorationShop)

void RoomDecorationShop::Awake() {
    allOptions = {option0, option1, option2};
    for (std::size_t i = 0; i < allOptions.size(); ++i) {
        RoomDecorationShopOption* option = allOptions[i].Get();
        // A missing option keeps its empty slot, so the others keep their index: without option1,
        // option2 is still index 2.
        if (!option) {
            Engine::Log::Error("RoomDecorationShop: option " + std::to_string(i) + " is missing");
            continue;
        }
        option->Init(static_cast<int>(i));
        option->onUse.AddListener([this](RoomDecorationShopOption* o) { Use(o); });
        option->onBought.AddListener([this](RoomDecorationShopOption* o) { Bought(o); });
    }
}

RoomDecorationShopOption* RoomDecorationShop::Option(int index) const {
    // Gives null for an index out of range, for a missing option and before Awake.
    return index >= 0 && index < static_cast<int>(allOptions.size()) ? allOptions[index].Get()
                                                                     : nullptr;
}

void RoomDecorationShop::SetRoom(Room* room) {
    currentRoom = room;
    // With no room the options keep their last look, while Use and Bought ignore their events.
    if (!room) return;
    const RoomDecorationSaveData record =
        SaveGameManager::Instance()->GetRoomDecorationData(room->Id());
    for (const Engine::Ref<RoomDecorationShopOption>& option : allOptions)
        if (option) option->SetRoom(room->Group(), record);
}

void RoomDecorationShop::Use(RoomDecorationShopOption* option) {
    if (!option || !currentRoom) return;
    SaveGameManager& save = *SaveGameManager::Instance();
    save.SetCurrentRoomDecoration(currentRoom->Id(), option->Index());
    const RoomDecorationSaveData record = save.GetRoomDecorationData(currentRoom->Id());
    // All options are refreshed, not just the chosen one, so that the previous one loses its
    // selected mark.
    for (const Engine::Ref<RoomDecorationShopOption>& each : allOptions)
        if (each) each->Set(record);
    currentRoom->SetRoomDecorationState(option->Index());
}

void RoomDecorationShop::Bought(RoomDecorationShopOption* option) {
    if (!option || !currentRoom) return;
    // The style is opened before Use reads the record back; otherwise the option would still be
    // drawn as locked.
    SaveGameManager::Instance()->AddOpenRoomDecoration(currentRoom->Id(), option->Index());
    Use(option);
}

} // namespace Zarel
