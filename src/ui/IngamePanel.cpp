#include "ui/IngamePanel.h"

#include "data/ZarelConfig.h"
#include "platform/log/Log.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "save/SaveGameManager.h"
#include "ui/PuzzleSubPanel.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(IngamePanel)

void IngamePanel::Awake() {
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
    for (auto& [type, panel] : subPanels)
        if (panel && panel->gameObject()->ActiveSelf()) panel->Hide();
}

// An interval of 0 means the first token level only, -1 every level.
bool IngamePanel::LevelEarnsToken(int level, int tokenFirst, int tokenInterval, bool nineSlot) {
    if (!nineSlot || level < tokenFirst) return false;
    if (tokenInterval == -1) return true;
    if (tokenInterval == 0) return level == tokenFirst;
    return (static_cast<long long>(level) - tokenFirst) % tokenInterval == 0;
}

void IngamePanel::AddToken() {
    const ZarelConfig* config = ZarelConfig::Game();
    SaveGameManager* save = SaveGameManager::Instance();
    if (!config || !save) {
        Engine::Log::Error("IngamePanel: no configuration or save game; no token is added");
        return;
    }
    if (!LevelEarnsToken(save->Level(), config->tokenFirst, config->tokenInterval, config->nineSlot)) return;
    if (save->Tokens() < SaveGameManager::TokensMax) save->AddTokens(1);
}

} // namespace Zarel
