#pragma once

#include "data/PuzzleDefinition.h"
#include "framework/BasePanel.h"
#include "platform/event/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Zarel {

class OrderData;
class OrderManager;

// The shop of box packs. Taking an order records it, queues its puzzles in the save
// game's backlog and announces it, so that the level delivers the pack.
class OrderOverlayBase : public Base::BasePanel {
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("orderManager", orderManager);
    }

    void Show() override;
    virtual void OnOrderBought(Engine::GameObject* containerFab, OrderData* order,
                               const std::vector<PuzzleDefinition>& puzzles);

    Engine::GameObject* ContainerFab() const { return containerFabChosen.Get(); }
    Zarel::OrderData* OrderData() const { return orderData.Get(); }

    Engine::SimpleEvent onOrderFilled;

protected:
    Engine::Ref<OrderManager> orderManager;

private:
    Engine::Ref<Engine::GameObject> containerFabChosen;
    Engine::Ref<Zarel::OrderData> orderData;
};

} // namespace Zarel
