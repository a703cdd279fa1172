#pragma once

#include "data/PuzzleDefinition.h"
#include "platform/assets/Asset.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <string>
#include <vector>

namespace Zarel {

class ItemGroupDefinition;
class ItemRarity;
class OrderHandler;

// One kind of box pack the player can order: what it costs and which strategy fills it.
class OrderData : public Engine::Asset {
    ENGINE_TYPE(OrderData)
public:
    enum class PaymentOption { CoinsOnly = 0, RVOnly = 1 };

    template <class V> void Reflect(V& v) {
        v("id", id);
        v("title", title);
        v("description", description);
        v("paymentOption", paymentOption);
        v("price", price);
        v("roomGroup", roomGroup);
        v("rarity", rarity);
        v("containerFab", containerFab);
        v("handler", handler);
    }

    // Every field of the other order (room orders are copies of their template).
    void CopyFrom(const OrderData& other);
    std::vector<PuzzleDefinition> GetPuzzles(int count) const;
    // A room order costs its room group's pack price.
    int GetPrice() const;

    std::string id;
    std::string title;
    std::string description;
    PaymentOption paymentOption = PaymentOption::CoinsOnly;
    int price = 0;
    Engine::Ref<ItemGroupDefinition> roomGroup;
    Engine::Ref<ItemRarity> rarity;
    Engine::Ref<Engine::GameObject> containerFab;
    Engine::Ref<OrderHandler> handler;
};

} // namespace Zarel
