/*
 * Drives the level loop as a chain of short coroutines that start one another, pausing at a
 * button, an overlay or an ad until a callback resumes it. ShowOpenOrOrderCo reads the saved
 * backlog and offers a box or an order; the tap leads through OnOpenClickedCo into play or through
 * OnOrderClickedCo and OnOrderFilled to a delivery. During play the shared gameState value carries
 * control back: PartFree closes the level in the save, PartPlaced starts PartPlacedCo, and
 * ContinueToNextLevel then chooses between a room, the nine-slot machine and the next offer.
 * OnEnter sets up the panel and listeners this needs.
 */
#include "level/LevelMode.h"

#include "bonus/NineSlotMachine.h"
#include "box/Box.h"
#include "box/ChallengeValue.h"
#include "building/ItemBuildArea.h"
#include "catalogue/ItemDB.h"
#include "data/Variables.h"
#include "data/ZarelConfig.h"
#include "framework/ColorExtensions.h"
#include "framework/UiManager.h"
#include "framework/ZarelRoutineRunner.h"
#include "house/House.h"
#include "level/BoxPackEnterRoutine.h"
#include "level/BoxQueue.h"
#include "level/Level.h"
#include "level/OpenRoomRoutine.h"
#include "monetisation/ZarelAds.h"
#include "monetisation/ZarelAnalytics.h"
#include "orders/OrderData.h"
#include "platform/assets/ObjectTree.h"
#include "platform/camera/Camera.h"
#include "platform/event/BoundEvent.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/WaitTween.h"
#include "presentation/CameraSystem.h"
#include "save/SaveGameManager.h"
#include "ui/BuildSubPanel.h"
#include "ui/HouseOverlay.h"
#include "ui/IngamePanel.h"
#include "ui/OrderOverlay.h"
#include "ui/OrderOverlayPopUp.h"
#include "ui/PuzzleSubPanel.h"
#include "ui/RateOverlay.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(LevelMode)
ENGINE_METHOD(LevelMode, OnRipStarted)

namespace {
// Dereferences the instance unchecked, so the save manager must exist before the mode is entered.
SaveGameManager& Save() {
    return *SaveGameManager::Instance();
}
Base::UiManager& Ui() {
    return *Base::UiManager::Instance();
}
} // namespace

// The mode installs itself as the level link while it is current.
LevelMode* LevelMode::Current() {
    // The cast gives null when there is no link or the link is of another type, so callers must
    // test the result.
    return dynamic_cast<LevelMode*>(LevelLink::Current());
}

// The order matters. The preview may change the saved level, which the camera cut and
// QueueFirstLevel read. FindCameras finds camSystem before the cut and keeps the camera's own
// background before SetBackground replaces it. QueueFirstLevel fills the saved backlog before
// QueueBacklog runs, and the panel must be there before ShowOpenOrOrderCo, which gives up without
// one.
void LevelMode::OnEnter() {
    GameMode::OnEnter();
    LevelLink::Install(this, *this);
    if (containerCamLookAt) containerCamLookAt->SetValue({});
    interstitialAllowed = false;
    SubscribeToValues();
    StartOnPreviewLevel();
    FindCameras();
    CreateHouse();
    if (camSystem) camSystem->CutTo(Save().Level() == 1 ? "BoxQueueCam" : "StandardCam");
    if (level)
        level->SetStart();
    else
        Engine::Log::Error("LevelMode: no Level is set; the loop cannot run");
    ShowIngamePanel();
    QueueFirstLevel();
    QueueBacklog();
    if (house) house->CheckOpenRoomsOnStartUp();
    StartRoutine(ShowOpenOrOrderCo(true));
    if (const EnvironmentData* environment =
            variables ? variables->GetCurrentEnvironment() : nullptr)
        SetBackground(environment->puzzleBackground);
    Engine::Log::Info("level mode: entered");
}

// Directly, not as auto listeners: the mode listens for the whole run.
void LevelMode::SubscribeToValues() {
    // The flag outlives OnExit, so entering the mode again does not add the listeners a second
    // time; they come off in OnDestroy.
    if (subscribed) return;
    subscribed = true;
    if (gameState)
        gameState->AddListener(
            Engine::Delegate<GameState>::Bind(this, &LevelMode::OnGameStateValue));
    if (nineSlotExit)
        nineSlotExit->AddListener(
            Engine::Delegate<bool>::Bind(this, &LevelMode::OnNineSlotExitValue));
    if (challengeGoTo)
        challengeGoTo->AddListener(
            Engine::Delegate<ChallengeData>::Bind(this, &LevelMode::OnChallengeGoToValue));
}

void LevelMode::OnExit() {
    LevelLink::Uninstall(this);
    GameMode::OnExit();
}

void LevelMode::OnDestroy() {
    // Repeated from OnExit for a mode that is destroyed while still current. It stands before the
    // subscribed test so that it runs even if no listener was ever added.
    LevelLink::Uninstall(this);
    if (!subscribed) return;
    if (gameState)
        gameState->RemoveListener(
            Engine::Delegate<GameState>::Bind(this, &LevelMode::OnGameStateValue));
    if (nineSlotExit)
        nineSlotExit->RemoveListener(
            Engine::Delegate<bool>::Bind(this, &LevelMode::OnNineSlotExitValue));
    if (challengeGoTo)
        challengeGoTo->RemoveListener(
            Engine::Delegate<ChallengeData>::Bind(this, &LevelMode::OnChallengeGoToValue));
}

void LevelMode::FindCameras() {
    camSystem = GetComponentInChildren<Zarel::CameraSystem>(true);
    if (const Engine::Camera* camera = Engine::Camera::Main())
        camBackgroundStd = camera->BackgroundColor();
    SetStaticFovs();
}

void LevelMode::CreateHouse() {
    // A house made on an earlier entry is kept, so entering again does not create a second one.
    if (house) return;
    ItemDB* db = ItemDB::Game();
    if (!db || !db->HouseFab()) return;
    house = Engine::Instantiate(*db->HouseFab(), transform());
    if (!house) return;
    house->SetUi(Ui().ShowOverlay<HouseOverlay>());
    house->SetOff();
}

void LevelMode::ShowIngamePanel() {
    ingamePanel = Ui().ShowPanel<Zarel::IngamePanel>();
    if (!ingamePanel) return;
    ingamePanel->HideAllSubPanels();
    if (auto* puzzle = ingamePanel->ShowSubPanel<PuzzleSubPanel>())
        puzzle->SetTutorialsActive(false);
}

// The very first level plays the free order, which counts as the first order taken.
void LevelMode::QueueFirstLevel() {
    // Testing the backlog as well as the level keeps a restart on level 1, with puzzles still
    // waiting, from queueing the free order twice.
    if (Save().Level() != 1 || !Save().BacklogIsEmpty() || !freeOrder) return;
    const std::vector<PuzzleDefinition> puzzles = freeOrder->GetPuzzles(PuzzlesPerOrder);
    Save().OrderCompleted(freeOrder->id);
    for (const PuzzleDefinition& puzzle : puzzles)
        Save().EnqueuePartToBacklog(PuzzleDefSave(puzzle.box, puzzle.partId));
}

void LevelMode::ShowOpenOrOrder(bool onStartUp) {
    StartRoutine(ShowOpenOrOrderCo(onStartUp));
}

Engine::Routine LevelMode::ShowOpenOrOrderCo(bool onStartUp) {
    if (!ingamePanel) co_return;
    BuildSubPanel* build = ingamePanel->ShowSubPanel<BuildSubPanel>();
    ingamePanel->SetAsMain(Save().Level(), false);
    // A part an earlier run left waiting for a full area comes first; the player's
    // answer places it and the loop goes on from there.
    if (onStartUp && level && level->BuildArea() && level->BuildArea()->OfferPendingPart())
        co_return;
    if (Save().BacklogIsEmpty()) {
        // On entry the order waits behind a button even when the config asks for automatic orders;
        // only later rounds may go straight to the order overlay.
        if (onStartUp || !config || !config->ShowOrderAutomatically()) {
            if (build) build->ShowOrder(Engine::Action::Bind(this, &LevelMode::OnOrderClicked));
        } else {
            StartRoutine(OnOrderClickedCo());
        }
        co_return;
    }
    // Reached only with a puzzle waiting, so the prompt precedes an open button and not an order.
    // The wait below holds that button back until the overlay is gone.
    if (!onStartUp && ShouldShowRating()) Ui().ShowOverlay<RateOverlay>();
    // Awaitables holding state are named: g++ 12 destroys a temporary one twice.
    const Engine::WaitWhile answering([] { return Ui().IsOverlayActive<RateOverlay>(); });
    co_await answering;
    // A delivered pack is still handing its boxes over when the loop goes on: the open
    // button frames the first box, so it waits for one (a short while at most).
    for (int wait = 0; wait < BoxArrivalChecks && level && level->IsBoxQueueEmpty(); ++wait)
        co_await Engine::WaitSeconds(0.1f);
    // After 30 checks of 0.1 s, about three seconds, the queue may still be empty. The button then
    // appears with default bounds instead of stalling the loop.
    Box* next = level ? level->PeekBoxQueue() : nullptr;
    if (build)
        build->ShowOpen(Engine::Action::Bind(this, &LevelMode::OnOpenClicked),
                        next ? next->GetWorldBounds() : Engine::Bounds());
}

bool LevelMode::ShouldShowRating() const {
    const int saved = Save().Level();
    // With the constants 5 and 50 this picks levels 5, 50, 100, 150 and so on, until the save says
    // the player has reviewed.
    return !Save().HasReviewed() && (saved == RatingLevel || saved % RatingInterval == 0);
}

void LevelMode::OnOpenClicked() {
    ingamePanel = Ui().GetCurrentPanelAs<Zarel::IngamePanel>();
    if (ingamePanel) ingamePanel->HideSubPanel<BuildSubPanel>();
    const int saved = Save().Level();
    Zarel::ZarelAds* ads = Zarel::ZarelAds::Game();
    // interstitialAllowed is cleared in OnEnter and set in OnOpenClickedCo, so the first box after
    // entering opens without an ad. The level test is strict: with firstIs at 10, level 10 opens
    // directly and level 11 is the first that can show one.
    if (ads && config && config->ShowIsBeforeLevel() && saved > config->firstIs &&
        interstitialAllowed) {
        // The level starts from the ad's callback, hence the return; falling through would run
        // OnOpenClickedCo twice.
        ads->ShowInterstitial(saved, "LvlStart", [this] { StartRoutine(OnOpenClickedCo()); });
        return;
    }
    StartRoutine(OnOpenClickedCo());
}

Engine::Routine LevelMode::OnOpenClickedCo() {
    if (!level) co_return;
    level->CleanUp();
    if (containerCamLookAt) containerCamLookAt->SetValue({});
    // Boxes can be waiting behind an empty front place, for instance when PartPlacedCo left it
    // free for the nine-slot machine. The slide is awaited here so that TweenToPuzzle does not
    // start while the box is still moving up.
    if (!level->IsBoxQueueEmpty() && !level->IsBoxReadyInQueue()) {
        const Engine::WaitTween sliding(level->BoxQueue()->TweenContent());
        co_await sliding;
        co_await Engine::WaitSeconds(0.2f);
    }
    if (gameState) gameState->SetValue(GameState::Ingame);
    Save().OnLevelStarted();
    interstitialAllowed = true;
    level->TweenToPuzzle(false);
    // Cleared at the start of a level rather than at its end, so TrackClicks and the getters can
    // still read the last level's counts after the part is free.
    tapCounterSuccess = 0;
    tapCounterFail = 0;
}

void LevelMode::OnOrderClicked() {
    StartRoutine(OnOrderClickedCo());
}

Engine::Routine LevelMode::OnOrderClickedCo() {
    if (ingamePanel) {
        ingamePanel->HideProgress();
        ingamePanel->HideAllSubPanels();
    }
    if (level) level->TweenToPackOrder();
    co_await Engine::WaitSeconds(0.2f);
    // Order setup 2 offers the paid orders in a pop-up whose close button takes the free one.
    if (config && config->orderSetup.Value() == PopUpOrderSetup)
        orderOverlay = Ui().ShowOverlay<OrderOverlayPopUp>();
    else
        orderOverlay = Ui().ShowOverlay<OrderOverlay>();
    if (level && level->BoxQueue()) {
        level->BoxQueue()->SetQueuePositions();
        level->BoxQueue()->SetOn();
    }
    if (orderOverlay)
        AddUniqueAutoEventListener(orderOverlay->onOrderFilled,
                                   Engine::Action::Bind(this, &LevelMode::OnOrderFilled));
}

void LevelMode::OnOrderFilled() {
    if (camSystem) camSystem->BlendTo("ContainerCam");
    OrderOverlayBase* overlay = orderOverlay.Get();
    Ui().HideOverlay(overlay);
    BoxPackEnterData data{overlay ? overlay->ContainerFab() : nullptr,
                          overlay ? overlay->OrderData() : nullptr, level, containerCamLookAt};
    // The loop rests here until the delivery routine calls back. The callback captures the mode by
    // pointer, so the mode must still exist at that moment.
    Base::ZarelRoutineRunner::Instance()->StartRoutine<BoxPackEnterRoutine>(
        std::move(data), [this] { ContinueToNextLevel(); });
}

// Other states pass without effect, including the Ingame that OnOpenClickedCo sets itself.
void LevelMode::OnGameStateChanged(GameState state) {
    if (state == GameState::PartPlaced) {
        StartRoutine(PartPlacedCo());
    } else if (state == GameState::PartFree) {
        TrackClicks();
        Save().OnLevelDone();
    }
}

// Named for the level just played, before the save moves on to the next.
void LevelMode::TrackClicks() {
    const std::string levelText = ZarelAnalytics::LevelToString(Save().Level());
    ZarelAnalytics& analytics = Save().Analytics();
    analytics.TrackDesignEvent("Clicks:" + levelText + ":Correct",
                               static_cast<float>(tapCounterSuccess));
    analytics.TrackDesignEvent("Clicks:" + levelText + ":Fail", static_cast<float>(tapCounterFail));
}

Engine::Routine LevelMode::PartPlacedCo() {
    if (camSystem) camSystem->BlendTo("StandardCam");
    // Below the maximum the next box slides forward during the fixed 0.8 s pause; the tween itself
    // is not awaited.
    if (Save().Tokens() < SaveGameManager::TokensMax) {
        if (level && level->BoxQueue()) level->BoxQueue()->TweenContent();
        co_await Engine::WaitSeconds(0.8f);
    } else {
        // The front place stays empty: the nine-slot machine comes instead of a box.
        co_await Engine::WaitSeconds(0.2f);
    }
    ContinueToNextLevel();
}

void LevelMode::ContinueToNextLevel() {
    const int saved = Save().Level();
    RoomId room;
    // The remainder is 1 just after a tenth level: 11 % 10 and 21 % 10 give 1, while 12 % 10 gives
    // 2. Level 1 passes too, so TryGetRoomToOpen has the last word. It is asked again whenever a
    // side trip hands back on the same level, so it must stop answering true once the room is
    // open.
    if (saved % RoomLevelInterval == 1 && house && house->TryGetRoomToOpen(saved, room)) {
        Base::ZarelRoutineRunner::Instance()->StartRoutine<OpenRoomRoutine>(OpenRoomData{room});
        return;
    }
    StartRoutine(ContinueToNextLevelCo());
}

Engine::Routine LevelMode::ContinueToNextLevelCo() {
    if (!level) co_return;
    const bool tokensFull = Save().Tokens() == SaveGameManager::TokensMax;
    // The machine needs the empty front place that PartPlacedCo leaves when the tokens are full.
    // Once it has entered, the coroutine ends without starting the next offer, and the loop
    // resumes from the nine-slot button.
    if (config && config->nineSlot && tokensFull && !level->IsBoxReadyInQueue() &&
        level->NineSlotMachine()) {
        BuildSubPanel* build = ingamePanel ? ingamePanel->ShowSubPanel<BuildSubPanel>() : nullptr;
        level->NineSlotMachine()->Enter();
        co_await Engine::WaitSeconds(0.6f);
        if (build) build->ShowNineSlot(Engine::Action::Bind(this, &LevelMode::OnNineSlotClicked));
        co_return;
    }
    const Engine::WaitTween arranging(level->TweenToBuild());
    co_await arranging;
    StartRoutine(ShowOpenOrOrderCo(false));
}

void LevelMode::RegisterTap(bool success) {
    if (boxInput) boxInput->SetValue(success);
    // Both operands are int members, so the conditional yields the chosen counter itself and the
    // increment changes it in place.
    ++(success ? tapCounterSuccess : tapCounterFail);
}

void LevelMode::SetBackground(const Engine::Color& colour) {
    if (Engine::Camera* camera = Engine::Camera::Main())
        camera->SetBackgroundColor(Base::ColorExtensions::ToVector4(colour));
}

} // namespace Zarel
