/*
 * Picks the one button to tap when the build area offers a choice. AnswerToFullArea walks the
 * slots and the action each one shows, ranks those that can be freed with KeepScore, and falls
 * back to giving the part up.
 */
#include "bot/BuildAreaAnswer.h"

#include "building/BuildOverlay.h"
#include "building/BuildSlotUi.h"
#include "building/BuildSlotUiAction.h"
#include "building/ItemBuildArea.h"
#include "building/ItemBuildSlot.h"
#include "monetisation/ZarelAds.h"
#include "save/SaveGameManager.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace Zarel {

namespace {
bool IsDuplicate(const ItemBuildArea& area, const ItemBuildSlot& slot) {
    const ItemId item = slot.GetSlotData().GetItemId();
    const std::vector<ItemId> owned = SaveGameManager::Instance()->GetOwnedItems();
    if (std::find(owned.begin(), owned.end(), item) != owned.end()) return true;
    // The slot itself is left out, or each slot would count as its own duplicate.
    return std::any_of(area.Slots().begin(), area.Slots().end(), [&](const auto& other) {
        return other.Get() != &slot && other->HasItem(item);
    });
}

// Lower is a better slot to free.
std::tuple<bool, int, int> KeepScore(const ItemBuildArea& area, const ItemBuildSlot& slot) {
    // Tuples compare left to right, so a duplicate with 4 parts {false, 4, 2} is freed before a
    // unique item with 1 part {true, 1, 0}.
    return {!IsDuplicate(area, slot), slot.PartCount(), slot.Index()};
}
} // namespace

BuildSlotUiAction* AnswerToFullArea(const ItemBuildArea& area) {
    const BuildOverlay* overlay = area.Overlay();
    if (!area.IsOfferingChoice() || !overlay) return nullptr;
    BuildSlotUiAction* best = nullptr;
    const ItemBuildSlot* bestSlot = nullptr;
    for (const auto& slot : area.Slots()) {
        const BuildSlotUi* group = overlay->UiOf(*slot);
        BuildSlotUiAction* shown = group ? group->ShownAction() : nullptr;
        if (!shown) continue;
        if (shown == group->UnlockAction()) {
            ZarelAds* ads = ZarelAds::Game();
            // A ready video wins at once, even over a slot already noted as best; otherwise the
            // locked slot is skipped.
            if (ads && ads->IsRewardedVideoReady()) return shown;
            continue;
        }
        if (!bestSlot || KeepScore(area, *slot) < KeepScore(area, *bestSlot)) {
            best = shown;
            bestSlot = slot.Get();
        }
    }
    if (best) return best;
    return overlay->ShowsFullArea() ? overlay->GiveUpButton() : nullptr;
}

} // namespace Zarel
