#pragma once

#include "data/PuzzleDefinition.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

#include <string>
#include <vector>

namespace Engine {
class UiText;
}

namespace Zarel {

class OrderData;

// One order on offer: its title, its price and the button that takes it. The puzzles
// are computed when the button is set up, so what it shows is what the player gets.
// The button takes the order only while the player can pay its price; an order paid by a
// rewarded video offers the video instead and is taken once the video has paid.
class OrderButton : public Engine::Component {
    ENGINE_TYPE(OrderButton)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("title", title);
        v("description", description);
        v("priceText", priceText);
        v("priceButton", priceButton);
        v("rvButton", rvButton);
    }

    void Init(OrderData* order);
    void OnClicked();

    OrderData* Data() const { return data.Get(); }
    Base::ZarelButton* PriceButton() const { return priceButton.Get(); }
    Base::ZarelButton* RvButton() const { return rvButton.Get(); }
    const std::vector<PuzzleDefinition>& Puzzles() const { return puzzles; }

protected:
    void Awake() override;

private:
    std::string RvPlacement() const;
    void Buy(int coins);
    void SetInteractable(bool value);

    Engine::Ref<Engine::UiText> title;
    Engine::Ref<Engine::UiText> description;
    Engine::Ref<Engine::UiText> priceText;
    Engine::Ref<Base::ZarelButton> priceButton;
    Engine::Ref<Base::ZarelButton> rvButton;
    Engine::Ref<OrderData> data;
    std::vector<PuzzleDefinition> puzzles;
    bool payWithRv = false;
};

} // namespace Zarel
