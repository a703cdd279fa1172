/*
 * Wraps the item and box catalogues in four yes-or-no id lookups and hands them to the save, which
 * does the dropping itself.
 */
#include "startup/SavedIdCheck.h"

#include "box/BoxDB.h"
#include "catalogue/ItemDB.h"
#include "save/SaveGameManager.h"

namespace Zarel {

void DropUnknownSavedIds(SaveGameManager& save, const ItemDB& items, const BoxDB& boxes) {
    KnownIds known;
    known.room = [&items](const std::string& id) { return items.HasRoom(RoomId(id)); };
    known.item = [&items](const std::string& id) {
        // The lookup wants somewhere to put the item; only its bool answer matters here.
        Item* item = nullptr;
        return items.TryGetItemFab(ItemId(id), item);
    };
    known.part = [&items](const std::string& id) {
        ItemPart* part = nullptr;
        return items.TryGetItemPart(id, part);
    };
    known.archetype = [&boxes](const std::string& id) {
        return boxes.HasArchetype(ArchetypeId(id));
    };
    save.DropUnknownIds(known);
}

} // namespace Zarel
