#pragma once

#include "data/Variables.h"
#include "data/ZarelConfig.h"
#include "framework/GameModeController.h"
#include "framework/Singleton.h"
#include "monetisation/ZarelAdsNubo.h"
#include "orders/OrderManager.h"
#include "presentation/AudioSfxGroup.h"

#include <memory>

namespace Zarel {

// The start-up component of the game scene: wires the global services, then enters
// the level mode. It installs the tuning, the configuration and the adverts as the
// game's services (`Variables::Game()`, `ZarelConfig::Game()`, `ZarelAds::Game()`),
// through which the code below the start-up reaches them.
class Main : public Base::Singleton<Main> {
    ENGINE_TYPE(Main)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("variables", variables);
        v("testVariables", testVariables);
        v("sfxs", sfxs);
        v("config", config);
        v("orderManager", orderManager);
    }

    Zarel::Variables* Variables() const { return variables.Get(); }
    Zarel::TestVariables* TestVariables() const { return testVariables.Get(); }
    Base::GameModeController* GameController() const { return gameController.Get(); }
    ZarelAdsNubo* ZarelAds() const { return ads.get(); }
    ZarelConfig* Config() const { return config.Get(); }

protected:
    void OnAwake() override;
    void Start() override;

private:
    void ConfigureInterstitialPacing();
    // The player's sound and haptic settings of the save game, applied before play begins.
    void ApplySavedSettings();

    Engine::Ref<Zarel::Variables> variables;
    Engine::Ref<Zarel::TestVariables> testVariables;
    Engine::Ref<Base::GameModeController> gameController;
    Engine::Ref<AudioSfxGroup> sfxs;
    std::shared_ptr<ZarelAdsNubo> ads; // shared so that copies of the component share it
    Engine::Ref<ZarelConfig> config;
    Engine::Ref<OrderManager> orderManager;
};

} // namespace Zarel
