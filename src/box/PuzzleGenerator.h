#pragma once

#include "data/PuzzleDefinition.h"
#include "platform/assets/Asset.h"
#include "platform/reflect/DeferredRef.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {
class SystemRandom;
}

namespace Zarel {

class Box;
class BoxDB;
class ItemDB;
class ItemPart;

// Chooses a box for each part of an order: the authored start boxes on the first
// levels, the single box on a level that demands one, otherwise the next box of the
// part's archetype, never the same box twice in one batch while that can be helped.
// A batch made at level L holds the puzzles of levels L, L+1, L+2 ... in order.
class PuzzleGenerator : public Engine::Asset {
    ENGINE_TYPE(PuzzleGenerator)
public:
    // Draws of one box that may still repeat a box of the batch.
    static constexpr int MaxRedraws = 10;

    template <class V> void Reflect(V& v) {
        v("startBoxes", startBoxes);
        v("startPartsCommon", startPartsCommon);
        v("startPartsRare", startPartsRare);
        v("itemDb", itemDb);
        v("boxDb", boxDb);
    }

    // One puzzle per part id, in order; `random` is the caller's seeded generator.
    std::vector<PuzzleDefinition> GetPuzzleDefinitions(std::span<const std::string> partIds,
                                                       Engine::SystemRandom& random);
    // Start-up calls it once the catalogues are ready; the content test proves the
    // authored start content instead.
    void TestValidity() {}

    const std::vector<Engine::Ref<ItemPart>>& StartPartsCommon() const { return startPartsCommon; }
    const std::vector<Engine::Ref<ItemPart>>& StartPartsRare() const { return startPartsRare; }
    const std::vector<Engine::DeferredRef<Box>>& StartBoxes() const { return startBoxes; }

private:
    struct Batch;
    Box* DrawBox(const Batch& batch, const ArchetypeId& archetype, Engine::SystemRandom& random);

    std::vector<Engine::DeferredRef<Box>> startBoxes;
    std::vector<Engine::Ref<ItemPart>> startPartsCommon;
    std::vector<Engine::Ref<ItemPart>> startPartsRare;
    Engine::Ref<ItemDB> itemDb;
    Engine::Ref<BoxDB> boxDb;
};

} // namespace Zarel
