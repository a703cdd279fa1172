/*
 * Asks for three positions whatever count the caller passes, from the start parts first and from
 * random parts of the rare rarity once the save's count for this order has outrun them.
 */
#include "orders/OrderHandlerRare.h"

#include "box/PuzzleGenerator.h"
#include "catalogue/ItemDB.h"
#include "orders/OrderData.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"

namespace Zarel {
ENGINE_REGISTER_ASSET(OrderHandlerRare)

std::vector<PuzzleDefinition> OrderHandlerRare::Create(const OrderData& order, int /*count*/) {
    Engine::SystemRandom random = SeededRandom();
    const int k = SaveGameManager::Instance()->GetOrderTypeCount(order.id);
    const auto& starts =
        puzzleGenerator ? puzzleGenerator->StartPartsRare() : std::vector<Engine::Ref<ItemPart>>();
    // With 6 start parts, counts 0 and 1 qualify (3 < 6) and 2 does not (6 < 6). Widening first
    // keeps the product from overflowing.
    if (3 * static_cast<long long>(k) < static_cast<long long>(starts.size()))
        return Boxed(order, StartParts(starts, k, Positions), random);
    const ItemDB* db = Db();
    return Boxed(order, PopulateWithRandom(random, Positions, db ? db->Rare() : nullptr), random);
}

} // namespace Zarel
