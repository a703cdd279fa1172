/*
 * Compares the saved build slots with the size of the area and the item catalogue, and writes back
 * what had to change. The open count is cut first, as it needs no catalogue. Then each slot index
 * of the area is read, and a slot that names an item is mended.
 */
#include "building/BuildSlotMending.h"

#include "catalogue/ItemDB.h"
#include "items/Item.h"
#include "platform/log/Log.h"
#include "save/SaveGameManager.h"

#include <optional>
#include <string>

namespace Zarel {

namespace {
void LimitOpenCount(SaveGameManager& save, int slotsInArea) {
    if (save.BuildSlotsOpen() <= slotsInArea) return;
    Engine::Log::Error("Build area: the save has " + std::to_string(save.BuildSlotsOpen()) +
                       " build slots open but the area holds " + std::to_string(slotsInArea) +
                       "; " + std::to_string(slotsInArea) + " stay open");
    save.LimitBuildSlotsOpen(slotsInArea);
}

// The parts the item has are kept; an index beyond its parts cannot be shown.
void MendSlot(SaveGameManager& save, const ItemDB& db, int index, SlotData data) {
    const std::string where = "Build area: slot " + std::to_string(index);
    Item* fab = nullptr;
    if (!db.TryGetItemFab(data.GetItemId(), fab)) {
        Engine::Log::Error(where + " builds the unknown item \"" + data.itemId +
                           "\"; the slot is emptied");
        // The part indices go with the item: without its fab there is nothing to measure them
        // against.
        save.SaveSlot(index, SlotData());
        return;
    }
    const int count = fab->Count();
    // With a Count() of 4, indices 0 to 3 stay and 4 and above go.
    const auto dropped = std::erase_if(data.parts, [count](int part) { return part >= count; });
    if (dropped == 0) return;
    Engine::Log::Error(where + " holds " + std::to_string(dropped) + " part(s) that \"" +
                       data.itemId + "\" does not have (it has " + std::to_string(count) +
                       "); the other parts stay");
    save.SaveSlot(index, data);
}
} // namespace

void MendSavedBuildSlots(SaveGameManager& save, int slotsInArea) {
    LimitOpenCount(save, slotsInArea);
    const ItemDB* db = ItemDB::Game();
    // Without a catalogue no id can be checked, so the slots keep their content instead of being
    // emptied as unknown.
    if (!db) return;
    for (int index = 0; index < slotsInArea; ++index) {
        std::optional<SlotData> data;
        save.TryGetSlotData(index, data);
        if (data && !data->itemId.empty()) MendSlot(save, *db, index, *data);
    }
}

} // namespace Zarel
