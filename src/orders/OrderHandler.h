#pragma once

#include "data/PuzzleDefinition.h"
#include "framework/Ids.h"
#include "platform/assets/Asset.h"
#include "platform/scene/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class SystemRandom;
}

namespace Zarel {

class ItemDB;
class ItemPart;
class ItemRarity;
class OrderData;
class PuzzleGenerator;
class VirtualMeta;

// The strategy that chooses the parts of an order's boxes. Every handler seeds its
// own generator with the level, so an order's content follows from the level and the
// save alone, however often it is computed. The order of the draws is part of the
// behaviour: the same seed and the same draws give the same order.
class OrderHandler : public Engine::Asset {
public:
    static constexpr int SeedOffset = 10000;

    template <class V> void Reflect(V& v) {
        v("puzzleGenerator", puzzleGenerator);
        v("itemDB", itemDB);
    }

    virtual std::vector<PuzzleDefinition> Create(const OrderData& order, int count) = 0;

    // The seed for a level: level + SeedOffset, wrapping instead of overflowing for
    // levels near the int limit.
    static int SeedFor(int level);
    // True when the order should prefer an item the player has never had: always with
    // ten items owned or fewer, then less often up to the configuration's duplicate
    // percentage from 25 owned items on. One draw.
    static bool CreateNeverSeen(Engine::SystemRandom& random);
    static bool CreateNeverSeen(double draw, int ownedItems, double maxDuplicatePercent);
    // Whether the next position of a random order starts a new item; draws only when
    // the build area is neither clearly short of items nor over full.
    static bool WantsNewItem(Engine::SystemRandom& random, int open, int used);

protected:
    // The handler's generator, seeded with the saved level.
    static Engine::SystemRandom SeededRandom();
    ItemDB* Db() const;
    // One common part of the batch becomes the coins-and-gems content; its box stays.
    void SubstituteCommonWithCoinGem(std::vector<PuzzleDefinition>& puzzles,
                                     Engine::SystemRandom& random) const;
    // Parts of items of the rarity, played forward on a virtual build area: items being
    // built continue in index order, and new items come while slots are free.
    std::vector<std::string> PopulateWithRandom(Engine::SystemRandom& random, int count,
                                                const ItemRarity* rarity) const;
    // The authored start parts in turn for the k-th order of its kind: parts 3k, 3k + 1,
    // ... of the list.
    static std::vector<std::string> StartParts(const std::vector<Engine::Ref<ItemPart>>& starts,
                                               int k, int count);
    std::vector<PuzzleDefinition> Boxed(const OrderData& order,
                                        const std::vector<std::string>& parts,
                                        Engine::SystemRandom& random) const;
    // The part at the model's next index for the item; the model takes it. Empty when the
    // item is unknown.
    std::string TakeNextPart(VirtualMeta& meta, const ItemId& item) const;
    // A uniform pick; none from an empty list.
    static ItemId Pick(Engine::SystemRandom& random, const std::vector<ItemId>& items);

    Engine::Ref<PuzzleGenerator> puzzleGenerator;
    Engine::Ref<ItemDB> itemDB;

private:
    ItemId GetNewItem(Engine::SystemRandom& random, const ItemDB& db, const VirtualMeta& meta,
                      const ItemRarity* rarity) const;
    ItemId GetItemInBuild(Engine::SystemRandom& random, const ItemDB& db, const VirtualMeta& meta,
                          const ItemRarity* rarity) const;
};

} // namespace Zarel
