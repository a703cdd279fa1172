#include "ui/IngamePanel.h"

#include "data/ZarelConfig.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(IngamePanel)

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
