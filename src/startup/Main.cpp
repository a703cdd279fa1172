/*
 * Wires the game's services and takes the game scene from loaded to playing. OnAwake creates the
 * adverts object and installs it with the tuning and the configuration; Start then relies on them
 * while it checks the scene, initialises the catalogues, cleans the saved ids, sets up adverts and
 * applies the player's settings. Entering the level mode comes last, so play begins with all of
 * that done. Each finished step is logged, so the last logged line shows how far start-up got.
 */
#include "startup/Main.h"

#include "box/BoxDB.h"
#include "box/PuzzleGenerator.h"
#include "catalogue/ItemDB.h"
#include "level/LevelMode.h"
#include "platform/audio/Audio.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Runtime.h"
#include "platform/sdk/Sdk.h"
#include "save/SaveGameManager.h"
#include "startup/SavedIdCheck.h"
#include "startup/StartupCheck.h"

namespace Zarel {

ENGINE_REGISTER_COMPONENT(Main)

namespace {
void Step(const char* what) {
    Engine::Log::Info(std::string("start-up: ") + what);
}
} // namespace

void Main::OnAwake() {
    Engine::Runtime::Current().GetTime().SetTargetFrameRate(60);
    gameController = GetComponent<Base::GameModeController>();
    ads = std::make_shared<ZarelAdsNubo>();
    // The level is looked up at each call, not captured here, so the adverts follow the player's
    // progress; without a save manager the answer is 0.
    ads->SetLevelSource(
        [] { return SaveGameManager::HasInstance() ? SaveGameManager::Instance()->Level() : 0; });
    Zarel::Variables::Install(variables.Get(), *this);
    ZarelConfig::Install(config.Get(), *this);
    Zarel::ZarelAds::Install(ads.get(), *this);
    Step("services wired");
}

// A second load of the game scene brings a copy of Main that lost to the first; it wired
// nothing and must start nothing.
void Main::Start() {
    if (!IsTheInstance()) return;
    // The tuning also leads to both catalogues and the puzzle generator, so without it start-up
    // stops here, and the reported failure is one that GameSession::Failed asks for.
    if (!variables) {
        Engine::Log::Error("Main: no Variables asset is set; start-up cannot go on");
        Engine::Application::Fail("Main has no Variables asset");
        return;
    }
    if (sfxs) sfxs->AddToSoundLibrary(Engine::Audio::Library());
    Step("sound group registered");
    StartupCheck::Run(variables.Get(), sfxs.Get(), *this);
    Step("scene and tuning checked");
    if (variables && variables->boxDB) variables->boxDB->Init();
    Step("box catalogue initialised");
    if (variables && variables->itemDB) variables->itemDB->Init();
    Step("item catalogue initialised");
    // This runs after both Init calls because saved ids are compared with the catalogues; it is
    // skipped unless both catalogues and the save manager exist.
    if (variables->itemDB && variables->boxDB && SaveGameManager::HasInstance())
        DropUnknownSavedIds(*SaveGameManager::Instance(), *variables->itemDB.Get(),
                            *variables->boxDB.Get());
    Step("saved ids checked");
    if (variables && variables->puzzleGenerator) variables->puzzleGenerator->TestValidity();
    Step("puzzle generator checked");
    ConfigureInterstitialPacing();
    Step("advert pacing configured");
    const Engine::Store& store = Engine::Sdk::Current().store;
    // LoadScene can go on after its timeout with the store still not ready, so the purchase is
    // asked about only once the store is initialised.
    if (store.IsInitialized() && store.IsDefaultNoAdsAlreadyPurchased())
        ads->SetShowsNonRewardAds(false);
    Step("no-ads purchase checked");
    ApplySavedSettings();
    Step("sound and haptics applied");
    if (gameController)
        gameController->GoTo<LevelMode>();
    else
        Engine::Log::Error("Main: no GameModeController on Main's object");
    Step("level mode entered");
}

void Main::ApplySavedSettings() {
    if (!SaveGameManager::HasInstance()) {
        Engine::Log::Error("Main: no SaveGameManager; sound and haptics stay as they are");
        return;
    }
    const SaveGameManager& save = *SaveGameManager::Instance();
    // The save stores whether sound is on while the audio takes whether it is muted, hence the
    // negation.
    Engine::Audio::SetMuted(!save.Sound());
    Engine::Haptics::SetEnabled(save.Haptic());
}

void Main::ConfigureInterstitialPacing() {
    if (!config) {
        Engine::Log::Error("Main: no ZarelConfig asset is set; interstitials stay unpaced");
        return;
    }
    const int levelsPerIs = config->levelsPerIs;
    // A positive levelsPerIs selects pacing by levels, so 3 passes 3 and 4; zero or less selects
    // pacing by time, from the interstitial interval and the rewarded video cooldown.
    if (levelsPerIs > 0)
        ads->UseLevelBasedISInterval(levelsPerIs, levelsPerIs + 1);
    else
        ads->UseTimeBasedISInterval(config->isInterval.Value(), config->rvCooldown().Value());
}

} // namespace Zarel
