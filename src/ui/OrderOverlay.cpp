/*
 * Runs the full order screen: it builds the order buttons once, then fills them from the order
 * manager on each showing. Show calls the base first, creates the buttons if there are none, hides
 * those without an order and picks the tutorial hint from the number of completed orders. The
 * configured order setup decides both the button template and whether hints appear at all.
 */
#include "ui/OrderOverlay.h"

#include "data/ZarelConfig.h"
#include "flow/LevelLink.h"
#include "orders/OrderManager.h"
#include "platform/assets/ObjectTree.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiRect.h"
#include "save/SaveGameManager.h"
#include "ui/OrderButton.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(OrderOverlay)

namespace {
// A missing config counts as setup 0, which means the normal button template and hints allowed.
int OrderSetup() {
    const ZarelConfig* config = ZarelConfig::Game();
    return config ? config->orderSetup.Value() : 0;
}
} // namespace

void OrderOverlay::Awake() {
    if (closeBtn)
        closeBtn->AddListener(Engine::Action::Bind(this, &OrderOverlay::OnCloseClicked));
    else
        Engine::Log::Error(
            "OrderOverlay: no close button is set; the screen closes only with an order");
}

// Outside the level loop the screen simply closes.
void OrderOverlay::OnCloseClicked() {
    // Within the loop the link is told and decides what follows; this method does not hide the
    // screen itself then.
    if (LevelLink* link = LevelLink::Current())
        link->OrderClosed();
    else
        Hide();
}

// The copies stand below the title, one under the other.
void OrderOverlay::CreateButtons() {
    OrderButton* fab = OrderSetup() != 0 ? orderButtonSimpleFab.Get() : orderButtonFab.Get();
    if (!fab || !shopTitle) {
        Engine::Log::Error("OrderOverlay: no order button template or shop title; no orders shown");
        return;
    }
    Engine::Transform* title = shopTitle->transform();
    for (int i = 0; i < ButtonCount; ++i) {
        OrderButton* copy = Engine::Instantiate(*fab, title->Parent());
        // A failed copy is left out of the list but its place stays empty, as position and sibling
        // index go by i.
        if (!copy) continue;
        Engine::Transform* t = copy->transform();
        // Keeps the copies directly behind the title among its siblings, in order.
        t->SetSiblingIndex(title->GetSiblingIndex() + 1 + i);
        t->SetLocalPosition(Engine::Vector3(0));
        t->SetLocalRotation(Engine::IdentityRotation());
        // Offsets start from the template's own anchored position: with a spacing of 176 the three
        // copies sit 0, 176 and 352 units below it.
        if (auto* rect = copy->GetComponent<Engine::UiRect>())
            rect->SetAnchoredPosition(rect->AnchoredPosition() -
                                      Engine::Vector2(0, ButtonSpacing * static_cast<float>(i)));
        buttons.push_back(copy);
    }
}

void OrderOverlay::ShowTutorials(bool simpleSetup) {
    const int completed = SaveGameManager::Instance()->OrderCount();
    for (std::size_t i = 0; i < orderTutorials.size(); ++i) {
        // The first hint shows after exactly one completed order, the second after exactly two;
        // further entries stay hidden.
        const bool shown =
            !simpleSetup && ((i == 0 && completed == 1) || (i == 1 && completed == 2));
        if (orderTutorials[i]) orderTutorials[i]->SetActive(shown);
    }
}

void OrderOverlay::Show() {
    OrderOverlayBase::Show();
    // The copies are reused on later showings; if none could be made, the next showing tries
    // again.
    if (buttons.empty()) CreateButtons();
    const std::vector<Zarel::OrderData*> orders =
        orderManager ? orderManager->GetOrders() : std::vector<Zarel::OrderData*>();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // With two orders the third button is hidden; orders beyond the number of buttons are not
        // shown.
        const bool offered = i < orders.size();
        buttons[i]->gameObject()->SetActive(offered);
        if (offered) buttons[i]->Init(orders[i]);
    }
    if (coinsForRvBtn) coinsForRvBtn->SetActive(false);
    ShowTutorials(OrderSetup() != 0);
}

} // namespace Zarel
