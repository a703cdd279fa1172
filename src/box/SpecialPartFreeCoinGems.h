#pragma once

#include "box/SpecialPartFree.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

#include <limits>
#include <vector>

namespace Zarel {

class AudioSfx;
class CoinGem;
class TapTutorialEvent;

// Coins and gems: the content of a box whose part cannot be built. A handful of
// coin-gems bursts out of the box onto the level-complete overlay; each one the player
// taps pays its coins into the overlay's count, and the claim pays the count. A tap
// hint shows on the nearest gem once the burst has come to rest. A gem's value is the
// economy's (`EconomyManager::CoinGemValue`), which needs no asset: the economy's asset
// names the item catalogue, which names this content.
class SpecialPartFreeCoinGems : public SpecialPartFree {
    ENGINE_TYPE(SpecialPartFreeCoinGems)
public:
    enum class TutorialState { Waiting = 0, On = 1, Off = 2 };
    // Up to this level every burst holds the most gems.
    static constexpr int GenerousLevels = 6;
    static constexpr int MostGems = 5;
    static constexpr float SpawnSeconds = 0.2f;
    static constexpr float HintDelay = 0.5f;
    static constexpr float ClaimDelay = 0.6f;
    // A player who taps no gem, or whose gems rolled out of reach, is offered the claim
    // this long after the burst all the same: the level never waits for ever.
    static constexpr float UntouchedClaimDelay = 5;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("coinGemFabs", coinGemFabs);
        v("pickupSfx", pickupSfx);
        v("showTutorial", showTutorial);
        v("hideTutorial", hideTutorial);
    }

    // Gems alive and not yet collected, in the order they burst out.
    const std::vector<CoinGem*>& Gems() const { return gems; }
    TutorialState Tutorial() const { return tutorialState; }
    CoinGem* TutorialGem() const { return tutorialGem.Get(); }
    bool ClaimShown() const { return claimShown; }
    // How many gems burst out on a saved level, from one draw of the shared random source.
    static int GemCount(int savedLevel);

protected:
    void Awake() override;
    void Update() override;
    Engine::Routine ExecuteCo() override;

private:
    void SpawnGem();
    void OnGemTapped(CoinGem* gem);
    void UpdateTutorial();
    bool GemsAtRest() const;
    static double Now();

    std::vector<Engine::Ref<CoinGem>> coinGemFabs;
    Engine::Ref<AudioSfx> pickupSfx;
    Engine::Ref<TapTutorialEvent> showTutorial;
    Engine::Ref<TapTutorialEvent> hideTutorial;
    std::vector<CoinGem*> gems;
    Engine::Ref<CoinGem> tutorialGem;
    TutorialState tutorialState = TutorialState::Waiting;
    double spawnDoneTime = std::numeric_limits<double>::max();
    double firstPickupTime = std::numeric_limits<double>::max();
    bool claimShown = true; // until a burst starts
};

} // namespace Zarel
