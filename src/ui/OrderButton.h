#pragma once

#include <vector>

#include "ui/ZarelButton.h"
#include "data/PuzzleDefinition.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Engine {
class UiText;
}

namespace Zarel {

class OrderData;

// One order on offer: its title, its price and the button that takes it. The puzzles
// are computed when the button is set up, so what it shows is what the player gets.
// The button takes the order only while the player can pay its price.
class OrderButton : public Engine::Component {
    ENGINE_TYPE(OrderButton)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("title", title);
        v("description", description);
        v("priceText", priceText);
        v("priceButton", priceButton);
    }

    void Init(OrderData* order);
    void OnClicked();

    OrderData* Data() const { return data.Get(); }
    Base::ZarelButton* PriceButton() const { return priceButton.Get(); }
    const std::vector<PuzzleDefinition>& Puzzles() const { return puzzles; }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UiText> title;
    Engine::Ref<Engine::UiText> description;
    Engine::Ref<Engine::UiText> priceText;
    Engine::Ref<Base::ZarelButton> priceButton;
    Engine::Ref<OrderData> data;
    std::vector<PuzzleDefinition> puzzles;
};

} // namespace Zarel
