#pragma once

#include "box/ChallengeDB.h"
#include "flow/GameStateValue.h"
#include "flow/LevelLink.h"
#include "framework/GameMode.h"
#include "framework/Ids.h"
#include "framework/Values.h"
#include "platform/curve/Color.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace Engine {
class Transform;
}

namespace Zarel {

class Box;
class CameraSystem;
class House;
class IngamePanel;
class Item;
class ItemPart;
class Level;
class OrderData;
class OrderOverlayBase;
class Variables;
class ZarelConfig;
class ChallengeValue;
struct ChallengeData;

// The game's one mode: the level loop. It offers the next box (or an order when
// nothing is waiting), opens the box on the player's tap, lets the level play it,
// reacts when the box's content is freed and when the part has been placed, and
// continues to the next level with the room-opening, nine-slot and rating stops it
// decides. The short trips away from the puzzle (house, nine-slot machine, time
// challenges, camera framing) end by handing back to ContinueToNextLevel.
class LevelMode : public Base::GameMode, public LevelLink {
    ENGINE_TYPE(LevelMode)
public:
    // The rating prompt comes before the open button on these levels.
    static constexpr int RatingLevel = 5;
    static constexpr int RatingInterval = 50;
    // The level after every tenth may open a room.
    static constexpr int RoomLevelInterval = 10;
    static constexpr int PuzzlesPerOrder = 3;
    static constexpr int PopUpOrderSetup = 2;
    // How many tenths of a second the open button waits for a delivered box.
    static constexpr int BoxArrivalChecks = 30;
    // The field of view the tuning curves were made for, width over height.
    static constexpr float ReferenceAspect = 0.8f;
    // The portrait screen the fixed views were framed on (9:16), width over height.
    static constexpr float PortraitAspect = 9.0f / 16.0f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("level", level);
        v("gameState", gameState);
        v("freeOrder", freeOrder);
        v("variables", variables);
        v("config", config);
        v("containerCamLookAt", containerCamLookAt);
        v("boxInput", boxInput);
        v("puzzleCamTarget", puzzleCamTarget);
        v("ripCamTarget", ripCamTarget);
        v("nineSlotExit", nineSlotExit);
        v("challengeDB", challengeDB);
        v("challengeGoTo", challengeGoTo);
    }

    // The mode that is current, if it is this one.
    static LevelMode* Current();

    void OnEnter() override;
    void OnExit() override;
    void ShowOpenOrOrder(bool onStartUp);
    void OnOpenClicked();
    void OnOrderClicked();
    void OnOrderFilled();
    void OnGameStateChanged(GameState state);
    void ContinueToNextLevel() override;
    // Every tap on a box part or its filler: whether it did something.
    void RegisterTap(bool success) override;
    // A strip's tear places the rip camera's pivot on the pose it asks for.
    void OnRipStarted(const Base::PositionAndRotation& pose);

    // Side trips.
    void GoToHouse() override;
    void ReturnFromHouse() override;
    Engine::SequenceHandle TweenToHouse(bool showUiOnComplete, bool allowScroll,
                                        const RoomId& focusOnRoom);
    void CollectItem(Item* item) override;
    void SellItem(Item* item) override;
    void OnNineSlotClicked();
    void OnNineSlotExit();
    void GoToChallenge(const ChallengeData& challengeData);
    void OnChallengeUiOn() override;
    bool IsChallengeOpen(int level) const override;
    void OnChallengeUiClosed() override;
    void OrderClosed() override;
    void RewardCoinsOnCollection(const Engine::Vector3& worldPosition, int amount) override;
    void ChallengeBoxFailed() override;
    bool IsChallengeStarted() const override;
    void GoToIngameCam(Box* box);

    // What the box, the build area and the screens ask of the loop (LevelModeLinks.cpp).
    void BlendCamera(const std::string& cameraName) override;
    void CutCamera(const std::string& cameraName) override;
    void CountOpenedBoxCoins(const Engine::Vector3& worldPosition) override;
    void HideTapTutorial() override;
    void AddToken() override;
    Engine::GameObject* LevelObjectOf(const Engine::Component& child) const override;
    bool SetAsRemovedPart(Engine::Component& part) override;
    bool HasCurrentBox() const override;
    void ItemCompleted(Item* item) override;
    void ShowLevelComplete() override;
    bool IsLevelCompleteActive() const override;
    void AddLevelCompleteCoins(const Engine::Vector3& worldPosition, int amount) override;
    void ShowLevelCompleteClaim() override;
    std::optional<Engine::Ray> AutoBuildButtonWorldRay() const override;
    // Set by hand, or while the challenge play screen shows.
    bool IsChallengePlayActive() const override {
        return challengePlayActive || IsChallengeStarted();
    }
    void SetChallengePlayActive(bool active) override { challengePlayActive = active; }
    void AutoBuild(Item* item, ItemPart* waitingPart) override;
    void ShowAutoBuild(bool interactable) override;

    Zarel::CameraSystem* CameraSystem() const { return camSystem.Get(); }
    Zarel::House* House() const { return house.Get(); }
    Zarel::IngamePanel* IngamePanel() const { return ingamePanel.Get(); }
    Zarel::Level* Level() const { return level.Get(); }
    bool InterstitialAllowed() const { return interstitialAllowed; }
    int TapCounterSuccess() const { return tapCounterSuccess; }
    int TapCounterFail() const { return tapCounterFail; }
    // The names the box's own tests read.
    int CorrectTaps() const { return tapCounterSuccess; }
    int FailedTaps() const { return tapCounterFail; }

protected:
    void OnDestroy() override;

private:
    void SubscribeToValues();
    void FindCameras();
    void CreateHouse();
    void ShowIngamePanel();
    void QueueFirstLevel();
    void StartOnPreviewLevel();
    void QueueBacklog();
    Engine::Routine ShowOpenOrOrderCo(bool onStartUp);
    Engine::Routine OnOpenClickedCo();
    Engine::Routine OnOrderClickedCo();
    Engine::Routine PartPlacedCo();
    Engine::Routine ContinueToNextLevelCo();
    Engine::Routine GoToHouseCo();
    // The house view's back button and room actions show; the player may scroll when allowed.
    void ShowHouseUi(bool allowScroll);
    void TrackClicks();
    bool ShouldShowRating() const;
    void SetStaticFovs();
    void SetIngameFov(float extent, float height);
    void SetBackground(const Engine::Color& colour);
    Engine::TweenHandle TweenBackground(const Engine::Color& colour);
    void OnGameStateValue(GameState state) { OnGameStateChanged(state); }
    void OnNineSlotExitValue(bool leaving);
    void OnChallengeGoToValue(ChallengeData challengeData);

    Engine::Ref<Zarel::Level> level;
    Engine::Ref<GameStateValue> gameState;
    Engine::Ref<OrderData> freeOrder;
    Engine::Ref<Variables> variables;
    Engine::Ref<ZarelConfig> config;
    Engine::Ref<Base::PositionAndRotationValue> containerCamLookAt;
    Engine::Ref<Base::BoolValue> boxInput;
    Engine::Ref<Engine::Transform> puzzleCamTarget;
    Engine::Ref<Engine::Transform> ripCamTarget; // the rip camera's pivot
    Engine::Ref<Base::BoolValue> nineSlotExit;
    Engine::Ref<ChallengeDB> challengeDB; // which challenges are open, for the panel's button
    Engine::Ref<ChallengeValue> challengeGoTo;
    Engine::Ref<Zarel::CameraSystem> camSystem;
    Engine::Ref<Zarel::House> house;
    Engine::Ref<Zarel::IngamePanel> ingamePanel;
    Engine::Ref<OrderOverlayBase> orderOverlay;
    bool interstitialAllowed = false;
    bool subscribed = false;
    Engine::Vector4 camBackgroundStd{0, 0, 0, 1};
    int tapCounterSuccess = 0;
    int tapCounterFail = 0;
    bool challengePlayActive = false;
};

} // namespace Zarel
