/*
 * Decides which order to take and which delivered pack to open. ChooseOrder drops the orders that
 * fail CanPay and scores the rest by the rarest item they would add to the house; PackToOpen
 * searches the scene for a closed pack.
 */
#include "bot/OrderChoice.h"

#include "catalogue/ItemDB.h"
#include "items/Item.h"
#include "level/BoxPack.h"
#include "orders/Container.h"
#include "orders/OrderData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "save/SaveGameManager.h"
#include "ui/OrderButton.h"
#include "ui/ZarelButton.h"

#include <cmath>

namespace Zarel {

namespace {
bool Ready(const Base::ZarelButton* button) {
    return button && button->gameObject()->ActiveInHierarchy() && button->interactable();
}

// 0 for an order that brings no item the player lacks, else 1 + the rank of the rarest
// such item (common, rare, epic).
int NewItemScore(const OrderButton& button) {
    const ItemDB* db = ItemDB::Game();
    if (!db) return 0;
    const SaveGameManager& save = *SaveGameManager::Instance();
    int score = 0;
    for (const PuzzleDefinition& puzzle : button.Puzzles()) {
        Item* item = nullptr;
        // Parts that belong to no known item, and items already in the house, add nothing to the
        // score.
        if (!db->TryGetItemFromPartId(puzzle.partId, item) || save.HasItemInHouse(item->Id()))
            continue;
        const ItemRarity* rarity = item->Rarity();
        const int rank = rarity == db->Epic()     ? 3
                         : rarity == db->Rare()   ? 2
                         : rarity == db->Common() ? 1
                                                  : 0;
        score = std::max(score, rank);
    }
    return score;
}
} // namespace

bool CanPay(const OrderButton& button) {
    return button.gameObject()->ActiveInHierarchy() &&
           (Ready(button.PriceButton()) || Ready(button.RvButton()));
}

OrderButton* ChooseOrder(const std::vector<OrderButton*>& buttons) {
    OrderButton* best = nullptr;
    // Starting at -1 lets a payable order with score 0 still be chosen.
    int bestScore = -1;
    for (OrderButton* button : buttons) {
        if (!button || !CanPay(*button)) continue;
        // Between orders that bring the same, the one without a video or a price wins.
        const bool free = !button->PayWithRv() && button->Data() && button->Data()->GetPrice() == 0;
        // Doubling keeps rarity ahead of price: a paid epic scores 6 and a free rare 5, while a
        // free epic scores 7. On equal scores the earlier button stays.
        const int score = 2 * NewItemScore(*button) + (free ? 1 : 0);
        if (score > bestScore) {
            best = button;
            bestScore = score;
        }
    }
    return best;
}

BoxPack* PackToOpen() {
    for (BoxPack* pack : Engine::Runtime::Current().FindObjectsOfType<BoxPack>()) {
        const Container* container = pack->Container();
        // Height and scale must both have reached their end values, so a pack that is still
        // falling or growing is not offered.
        const bool landed = std::abs(pack->transform()->Position().y) < 1e-3f &&
                            pack->transform()->LocalScale().y > 0.999f;
        if (!pack->Open() && container && landed) return pack;
    }
    return nullptr;
}

} // namespace Zarel
