#pragma once

#include <span>
#include <string>
#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Zarel {

class ItemDB;
class ItemRarity;

// Proves the authoring rules the item catalogue relies on: item ids unique across the
// rooms, part ids unique across the catalogue, every item with a part and a rarity,
// every room with a group of its own and with common and rare items, every rarity that an order
// draws from with items, and the three special items complete and never built.
// Each broken rule is logged as an error naming the asset and returned; an empty list
// means the catalogue is sound. `source` names the catalogue's asset in the messages.
std::vector<std::string> CheckItemCatalogue(ItemDB& catalogue, const std::string& source,
                                            std::span<const ItemRarity* const> orderRarities);

// Loads the catalogue asset at `path` and checks it against the rarities of the
// free, rare and epic orders (common, rare, epic).
std::vector<std::string> CheckItemCatalogue(Engine::AssetDatabase& assets,
                                            const std::string& path = "data/catalogue/ItemDB");

} // namespace Zarel
