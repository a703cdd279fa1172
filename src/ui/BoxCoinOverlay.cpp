/*
 * Wires the collect button to closing the panel and writes the coin amount; a missing reference is
 * logged once in Awake and then skipped.
 */
#include "ui/BoxCoinOverlay.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/UiText.h"

#include <string>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BoxCoinOverlay)

void BoxCoinOverlay::Awake() {
    if (!collectBtn || !amountTxt)
        Engine::Log::Error("BoxCoinOverlay: a collect button or amount text is not set");
    if (collectBtn)
        collectBtn->AddListener(Engine::Action::Bind(this, &BoxCoinOverlay::OnCollectClicked));
}

void BoxCoinOverlay::Init(int amount) {
    // Replaces the earlier text, so the overlay can be reused for another box.
    if (amountTxt) amountTxt->SetText(std::to_string(amount));
}

} // namespace Zarel
