/*
 * Switches the in-game panel's level label, top gradient and sub-panels. Awake fills the sub-panel
 * map that HideAllSubPanels walks, and the label and gradient are optional.
 */
#include "level/PendingIngamePanel.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/PuzzleSubPanel.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(IngamePanel)

void IngamePanel::Awake() {
    // Keyed by the panel's runtime type, not SubPanelBase; of two panels of one type, try_emplace
    // keeps the first.
    for (Base::SubPanelBase* panel : GetComponentsInChildren<Base::SubPanelBase>(true))
        subPanels.try_emplace(std::type_index(typeid(*panel)), panel);
}

void IngamePanel::Show() {
    BasePanel::Show();
    ShowSubPanel<PuzzleSubPanel>();
}

void IngamePanel::SetAsSolvingBox(bool isTimeChallenge) {
    if (levelNumber) levelNumber->gameObject()->SetActive(!isTimeChallenge);
}

// The number is cached even without a label; 12 reads "Level 12".
void IngamePanel::SetAsMain(int levelNr, bool) {
    cachedLevel = levelNr;
    if (!levelNumber) return;
    levelNumber->gameObject()->SetActive(true);
    levelNumber->SetText("Level " + std::to_string(levelNr));
}

void IngamePanel::HideProgress() {
    if (levelNumber) levelNumber->gameObject()->SetActive(false);
}

void IngamePanel::SetTopGradientAlpha(float alpha) {
    if (!topGradient) return;
    Engine::Vector4 colour = topGradient->Color();
    colour.w = alpha;
    topGradient->SetColor(colour);
}

void IngamePanel::HideAllSubPanels() {
    // Panels already inactive are passed over, so Hide does not run on them again.
    for (auto& [type, panel] : subPanels)
        if (panel && panel->gameObject()->ActiveSelf()) panel->Hide();
}

} // namespace Zarel
