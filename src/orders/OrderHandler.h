#pragma once

#include "data/PuzzleDefinition.h"
#include "platform/assets/Asset.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Zarel {

class ItemDB;
class OrderData;
class PuzzleGenerator;

// The strategy that chooses the parts of an order's boxes. Every handler seeds its
// own generator with the level, so an order's content follows from the level and the
// save alone, however often it is computed.
class OrderHandler : public Engine::Asset {
public:
    static constexpr int SeedOffset = 10000;

    template <class V> void Reflect(V& v) {
        v("puzzleGenerator", puzzleGenerator);
        v("itemDB", itemDB);
    }

    virtual std::vector<PuzzleDefinition> Create(const OrderData& order, int count) = 0;

protected:
    Engine::Ref<PuzzleGenerator> puzzleGenerator;
    Engine::Ref<ItemDB> itemDB;
};

} // namespace Zarel
