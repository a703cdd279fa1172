#pragma once

#include "data/PuzzleDefinition.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

#include <string>
#include <vector>

namespace Engine {
class UiText;
}

namespace Zarel {

class OrderButtonRarityTag;
class OrderButtonStars;
class OrderData;

// One order on offer: its title, rarity tags, star rating, container and price, and the
// button that takes it. The puzzles are computed when the button is set up, so what it
// shows is what the player gets. The button takes the order only while the player can
// pay its price; an order paid by a rewarded video offers the video instead and is
// taken once the video has paid.
class OrderButton : public Engine::Component {
    ENGINE_TYPE(OrderButton)
public:
    static constexpr int BoxesPerOrder = 3;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("title", title);
        v("description", description);
        v("rarityTagPrimary", rarityTagPrimary);
        v("rarityTagSecondary", rarityTagSecondary);
        v("stars", stars);
        v("priceButton", priceButton);
        v("rvButton", rvButton);
        v("priceButtonFree", priceButtonFree);
        v("priceButtonPrice", priceButtonPrice);
        v("content", content);
        v("displayHat", displayHat);
    }

    // The rating an order shows; a common order draws 2 or 2.5 from the shared random.
    static float StarRating(const OrderData& order);

    void Init(OrderData* order);
    void OnClicked();
    void OnMoneyChanged(int money);

    OrderData* Data() const { return data.Get(); }
    Base::ZarelButton* PriceButton() const { return priceButton.Get(); }
    Base::ZarelButton* RvButton() const { return rvButton.Get(); }
    OrderButtonRarityTag* RarityTagPrimary() const { return rarityTagPrimary.Get(); }
    OrderButtonRarityTag* RarityTagSecondary() const { return rarityTagSecondary.Get(); }
    OrderButtonStars* Stars() const { return stars.Get(); }
    Engine::UiText* PriceButtonFree() const { return priceButtonFree.Get(); }
    Engine::UiText* PriceButtonPrice() const { return priceButtonPrice.Get(); }
    Engine::GameObject* DisplayHat() const { return displayHat.Get(); }
    const std::vector<PuzzleDefinition>& Puzzles() const { return puzzles; }
    bool PayWithRv() const { return payWithRv; }

protected:
    void Awake() override;

private:
    std::string RvPlacement() const;
    void SetRarityTags(const OrderData& order);
    void SetPrice(int price);
    void ShowContainer(const OrderData& order);
    void Buy(int coins);
    void SetInteractable(bool value);

    Engine::Ref<Engine::UiText> title;
    Engine::Ref<Engine::UiText> description;
    Engine::Ref<OrderButtonRarityTag> rarityTagPrimary;
    Engine::Ref<OrderButtonRarityTag> rarityTagSecondary;
    Engine::Ref<OrderButtonStars> stars;
    Engine::Ref<Base::ZarelButton> priceButton;
    Engine::Ref<Base::ZarelButton> rvButton;
    Engine::Ref<Engine::UiText> priceButtonFree;
    Engine::Ref<Engine::UiText> priceButtonPrice;
    Engine::Ref<Engine::GameObject> content;
    Engine::Ref<Engine::GameObject> displayHat;
    std::vector<PuzzleDefinition> puzzles;
    Engine::Ref<OrderData> data;
    bool payWithRv = false;
};

} // namespace Zarel
