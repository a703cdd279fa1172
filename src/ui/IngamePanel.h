#pragma once

#include "framework/BasePanel.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

#include <map>
#include <typeindex>
#include <vector>

namespace Engine {
class Camera;
class UiImage;
} // namespace Engine

namespace Zarel {

class CoinBurst;
class CoinCounter;
class IngameBoxProgress;
class IngameLevelNumber;
class IngameWorldProgress;
class MoveCounter;
class TokenCounter;

// The main panel while a level is played: the coin counter, the level number, the
// progress of the box and of the ten levels, the moves and tokens, and the sub-panels
// of the level loop (puzzle, build). Its views: the box being opened, the world
// between boxes, and the world with the prize of ten levels won.
//
// Rewarded coins fly to the coin counter and reach the save game when the counter's
// count is done. Coins still in flight are paid at once when the count is cut short
// (the panel hidden or destroyed) and before the save is written on pause or quit, so
// that no coin is ever lost.
class IngamePanel : public Base::BasePanel {
    ENGINE_TYPE(IngamePanel)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("coinCounter", coinCounter);
        v("optionsBtn", optionsBtn);
        v("levelNumber", levelNumber);
        v("boxProgress", boxProgress);
        v("worldProgress", worldProgress);
        v("tokenCounter", tokenCounter);
        v("moveCounter", moveCounter);
        v("topGradient", topGradient);
    }

    void Show() override;
    void SetAsSolvingBox(bool isTimeChallenge);
    void SetAsMain(int levelNr, bool levelCompleted);
    void SetAsMain() { SetAsMain(cachedLevel, false); }
    // The ten levels are done: the prize celebrates.
    void SetAsKeyObtained();
    void HideProgress();
    // The build area builds by itself: the progress and the build buttons step aside
    // until it closes, when the world view of the level just completed comes back.
    void OnAutoBuildOn();
    void OnAutoBuildClosed();
    // A freed box part earns a token on the levels the remote pacing names, while the
    // nine-slot machine is on; the save holds at most its maximum.
    void AddToken();
    // The remote pacing alone: whether level L earns a token.
    static bool LevelEarnsToken(int level, int tokenFirst, int tokenInterval, bool nineSlot);
    // Whether the token counter shows on level L.
    static bool ShowsTokens(int level, int tokenFirst, bool nineSlot) {
        return nineSlot && level >= tokenFirst;
    }
    void SetTopGradientAlpha(float alpha);
    // The options overlay in front; the coin counter, the options button and the build
    // sub-panel step aside while it shows, and those that were shown come back.
    void OnOptionsClicked();

    // The coin counter shows the save game's money.
    void SetCoinsFromSave();
    // Bound to the save's money value: a change of money outside a reward shows at once.
    void OnMoneyChanged(int money);
    // Coins flying from a world position, seen by `camera` (the main camera when null),
    // with the wide burst of an opened box or the normal burst of a collection.
    void RewardCoinsOnBoxOpened(const Engine::Vector3& worldPosition, int amount,
                                Engine::Camera* camera = nullptr);
    void RewardCoinsOnCollection(const Engine::Vector3& worldPosition, int amount,
                                 Engine::Camera* camera = nullptr);
    // The same from a point of the interface (screen pixels from the bottom-left).
    void RewardCoinsOnBoxOpened(const Engine::Vector2& interfacePosition, int amount);
    void RewardCoinsOnCollection(const Engine::Vector2& interfacePosition, int amount);
    void RewardCoins(const Engine::Vector3& worldPosition, int amount, const CoinBurst* burstFab,
                     Engine::Camera* camera);
    // Coins on their way to the counter, not yet in the save game.
    int CoinsRewarding() const { return coinsRewarding; }
    CoinCounter* Coins() const { return coinCounter.Get(); }
    Base::ZarelButton* OptionsBtn() const { return optionsBtn.Get(); }
    IngameLevelNumber* LevelNumber() const { return levelNumber.Get(); }
    IngameBoxProgress* BoxProgress() const { return boxProgress.Get(); }
    IngameWorldProgress* WorldProgress() const { return worldProgress.Get(); }
    TokenCounter* Tokens() const { return tokenCounter.Get(); }
    MoveCounter* Moves() const { return moveCounter.Get(); }

    template <class T> T* ShowSubPanel() {
        T* panel = GetSubPanel<T>();
        if (panel) panel->Show();
        return panel;
    }
    template <class T> T* GetSubPanel() const {
        auto it = subPanels.find(std::type_index(typeid(T)));
        return it == subPanels.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
    }
    template <class T> void HideSubPanel() {
        if (T* panel = GetSubPanel<T>()) panel->Hide();
    }
    void HideAllSubPanels();

    int CachedLevel() const { return cachedLevel; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RewardFrom(const Engine::Vector2& interfacePosition, int amount,
                    const CoinBurst* burstFab);
    void OnCoinsRewarded();
    void PayCoinsInFlight();
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    void ShowTokenCounterFor(int level);
    Engine::Routine OptionsCo();

    Engine::Ref<CoinCounter> coinCounter;
    Engine::Ref<Base::ZarelButton> optionsBtn;
    Engine::Ref<IngameLevelNumber> levelNumber;
    Engine::Ref<IngameBoxProgress> boxProgress;
    Engine::Ref<IngameWorldProgress> worldProgress;
    Engine::Ref<TokenCounter> tokenCounter;
    Engine::Ref<MoveCounter> moveCounter;
    Engine::Ref<Engine::UiImage> topGradient;
    std::map<std::type_index, Engine::Ref<Base::SubPanelBase>> subPanels;
    std::vector<Engine::Ref<Engine::GameObject>> hideOnOptionsBase;
    std::vector<Engine::Ref<Engine::GameObject>> hideOnOptionsActual;
    int cachedLevel = 1;
    int coinsRewarding = 0;
};

} // namespace Zarel
