/*
 * Serves authored start parts while the save counts few orders of this id, then random common
 * parts; only the random boxes can receive a coin-and-gem content.
 */
#include "orders/OrderHandlerFree.h"

#include "box/PuzzleGenerator.h"
#include "catalogue/ItemDB.h"
#include "orders/OrderData.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(OrderHandlerFree)

std::vector<PuzzleDefinition> OrderHandlerFree::Create(const OrderData& order, int count) {
    Engine::SystemRandom random = SeededRandom();
    const int k = SaveGameManager::Instance()->GetOrderTypeCount(order.id);
    // The conditional yields a temporary, which the reference keeps alive until the function
    // returns.
    const auto& starts = puzzleGenerator ? puzzleGenerator->StartPartsCommon()
                                         : std::vector<Engine::Ref<ItemPart>>();
    // Three start parts are reckoned per order: with 7 of them, counts 0 to 2 pass (6 < 7) and 3
    // does not.
    if (3 * static_cast<long long>(k) < static_cast<long long>(starts.size()))
        return Boxed(order, StartParts(starts, k, count), random);
    const ItemDB* db = Db();
    std::vector<PuzzleDefinition> puzzles =
        Boxed(order, PopulateWithRandom(random, count, db ? db->Common() : nullptr), random);
    if (random.NextDouble() < CoinGemChance) SubstituteCommonWithCoinGem(puzzles, random);
    return puzzles;
}

} // namespace Zarel
