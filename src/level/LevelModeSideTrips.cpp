// The level mode's trips away from the puzzle: the house, the completed items, the
// nine-slot machine, the time challenges, and the framing of the puzzle camera.
#include "bonus/ChallengePlayOverlay.h"
#include "bonus/NineSlotExitRoutine.h"
#include "bonus/NineSlotMachine.h"
#include "box/Box.h"
#include "box/ChallengeDB.h"
#include "building/ItemBuildArea.h"
#include "data/Variables.h"
#include "data/ZarelConfig.h"
#include "framework/MiscMath.h"
#include "framework/UiManager.h"
#include "framework/ZarelRoutineRunner.h"
#include "house/House.h"
#include "house/HouseUi.h"
#include "house/Room.h"
#include "items/Item.h"
#include "level/BoxQueue.h"
#include "level/ItemToHouseRoutine.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WaitTween.h"
#include "presentation/CameraSystem.h"
#include "save/SaveGameManager.h"
#include "ui/BuildSubPanel.h"
#include "ui/ChallengeOverlay.h"
#include "ui/HouseOverlay.h"
#include "ui/IngamePanel.h"
#include "ui/ItemCompleteOverlay.h"
#include "ui/OrderOverlay.h"

#include <algorithm>
#include <optional>

namespace Zarel {

namespace {

// The vertical field of view that shows on this screen the width a view of `fov`
// shows on a screen of `aspect` (width over height).
float SameWidthOnThisScreen(float fov, float aspect) {
    return Base::MiscMath::VerticalFov(Base::MiscMath::HorizontalFov(fov, aspect),
                                       Engine::Screen::Aspect());
}
SaveGameManager& Save() {
    return *SaveGameManager::Instance();
}
Base::UiManager& Ui() {
    return *Base::UiManager::Instance();
}
constexpr float BackgroundSeconds = 0.3f;
} // namespace

void LevelMode::GoToHouse() {
    StartRoutine(GoToHouseCo());
}

// With new items waiting the house opens on the first one's room and reveals them;
// otherwise the player may scroll and leave at once.
Engine::Routine LevelMode::GoToHouseCo() {
    const bool nothingNew = Save().NewItemsCount() == 0;
    RoomId focus;
    if (house)
        if (const std::optional<ItemId> first = house->GetFirstItemToReveal())
            if (const std::optional<RoomId> room = house->FindRoomId(*first)) focus = *room;
    {
        const Engine::WaitTween arriving(TweenToHouse(nothingNew, nothingNew, focus));
        co_await arriving;
    }
    if (house && Save().NewItemsCount() > 0) house->RevealAllNewItems();
}

Engine::SequenceHandle LevelMode::TweenToHouse(bool showUiOnComplete, bool allowScroll,
                                               const RoomId& focusOnRoom) {
    if (house) {
        house->AllowScroll(false);
        if (!focusOnRoom.IsEmpty()) house->CenterOnRoom(focusOnRoom);
    }
    if (ingamePanel) {
        ingamePanel->HideProgress();
        ingamePanel->HideAllSubPanels();
    }
    if (camSystem) camSystem->BlendTo("HouseCam");
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    ItemBuildArea* area = level ? level->BuildArea() : nullptr;
    if (area && area->IsOn()) sequence.Append(area->TweenOff());
    if (level && level->BoxQueue()) sequence.Join(level->BoxQueue()->TweenOff());
    // The house slides in while the level slides away, so that the camera's swing ends
    // on it rather than on the empty floor between the two.
    if (house) sequence.Join(house->TweenOn());
    if (const EnvironmentData* environment =
            variables ? variables->GetCurrentEnvironment() : nullptr)
        sequence.Join(TweenBackground(environment->houseBackground));
    if (showUiOnComplete)
        sequence.AppendCallback([this, allowScroll] { ShowHouseUi(allowScroll); });
    return sequence.SetLink(Life());
}

void LevelMode::ShowHouseUi(bool allowScroll) {
    if (!house) return;
    if (HouseUi* ui = house->Ui()) {
        ui->ShowBackBtn(true);
        if (Room* centre = house->FindRoomClosestToCenter()) ui->ShowRoomActions(*centre);
    }
    if (allowScroll) house->AllowScroll(true);
}

void LevelMode::ReturnFromHouse() {
    Ui().HideOverlay<HouseOverlay>();
    if (camSystem) camSystem->BlendTo("StandardCam");
    if (Save().Tokens() < SaveGameManager::TokensMax && level && level->BoxQueue())
        level->BoxQueue()->SetQueuePositions();
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    if (house) sequence.Append(house->TweenOff());
    if (const EnvironmentData* environment =
            variables ? variables->GetCurrentEnvironment() : nullptr)
        sequence.Join(TweenBackground(environment->puzzleBackground));
    sequence.AppendCallback([this] { ContinueToNextLevel(); }).SetLink(Life());
}

Engine::TweenHandle LevelMode::TweenBackground(const Engine::Color& colour) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return {};
    Engine::Ref<Engine::Camera> target = camera;
    return Engine::Tweens::To<Engine::Color>(
               [target] {
                   const Engine::Vector4 c =
                       target ? target->BackgroundColor() : Engine::Vector4(0);
                   return Engine::Color(c.x, c.y, c.z, c.w);
               },
               [target](Engine::Color c) {
                   if (target) target->SetBackgroundColor({c.r, c.g, c.b, c.a});
               },
               colour, BackgroundSeconds)
        .SetLink(camera->Life());
}

void LevelMode::CollectItem(Item* item) {
    if (!item) return;
    item->transform()->SetParent(transform(), true);
    Engine::Ref<Item> kept = item;
    if (config && config->itemToHouse) {
        Base::ZarelRoutineRunner::Instance()->StartRoutine<ItemToHouseRoutine>(
            ItemToHouseData{kept, level, this}, [this, kept] {
                if (house) StartRoutine(house->PlaceItemCo(kept));
            });
        return;
    }
    Base::ZarelRoutineRunner::Instance()->StartRoutine<ItemToHouseBtnRoutine>(
        ItemToHouseBtnData{kept, level}, [this] { ContinueToNextLevel(); });
}

void LevelMode::SellItem(Item* item) {
    if (item) {
        if (level && level->BuildArea()) level->BuildArea()->RemoveFullItem(item->Id());
        Engine::Runtime::Current().Destroy(item->gameObject());
    }
    Ui().HideOverlay<ItemCompleteOverlay>();
    if (level && level->BoxQueue()) level->BoxQueue()->SetQueuePositions();
    ContinueToNextLevel();
}

void LevelMode::OnNineSlotClicked() {
    if (ingamePanel) {
        ingamePanel->HideSubPanel<BuildSubPanel>();
        ingamePanel->HideProgress();
    }
    if (level) level->TweenToNineSlot();
    if (camSystem) camSystem->BlendTo("NineSlotCam");
    if (level && level->NineSlotMachine()) level->NineSlotMachine()->StartGame();
}

void LevelMode::OnNineSlotExitValue(bool leaving) {
    if (leaving) OnNineSlotExit();
}

void LevelMode::OnNineSlotExit() {
    // The routine goes on to the next level itself, or hands a won item to CollectItem.
    Base::ZarelRoutineRunner::Instance()->StartRoutine<NineSlotExitRoutine>(
        NineSlotExitData{level ? level->NineSlotMachine() : nullptr, house});
}

void LevelMode::OnChallengeUiOn() {
    if (level && level->BoxQueue()) level->BoxQueue()->SetOff();
    if (level && level->BuildArea()) level->BuildArea()->SetOff();
    if (ingamePanel) {
        ingamePanel->HideProgress();
        ingamePanel->HideSubPanel<BuildSubPanel>();
    }
}

void LevelMode::GoToChallenge(const ChallengeData& challengeData) {
    Ui().HideOverlay<ChallengeOverlay>();
    if (level) level->StartChallenge(challengeData);
    if (auto* play = Ui().ShowOverlay<ChallengePlayOverlay>()) play->Init(challengeData);
}

void LevelMode::OnChallengeGoToValue(ChallengeData challengeData) {
    GoToChallenge(challengeData);
}

bool LevelMode::IsChallengeStarted() const {
    return Ui().IsOverlayActive<ChallengePlayOverlay>();
}

void LevelMode::ChallengeBoxFailed() {
    if (camSystem) camSystem->BlendTo("StandardCam");
    if (level) level->CleanUp();
    Ui().ShowOverlay<ChallengeOverlay>();
}

bool LevelMode::IsChallengeOpen(int levelNr) const {
    const ZarelConfig* zarelConfig = ZarelConfig::Game();
    if (zarelConfig && !zarelConfig->challenges) return false;
    if (!challengeDB) {
        Engine::Log::Error(
            "LevelMode: no challenge catalogue is set; the challenge button stays away");
        return false;
    }
    return challengeDB->AnyChallengesOpen(levelNr);
}

void LevelMode::OnChallengeUiClosed() {
    if (level && level->BoxQueue()) level->BoxQueue()->SetOn();
    if (level && level->BuildArea()) level->BuildArea()->SetOn();
    if (ingamePanel) {
        ingamePanel->ShowSubPanel<BuildSubPanel>();
        ingamePanel->SetAsMain();
    }
    ContinueToNextLevel();
}

// Closing the order screen goes back to the offer it came from; the build area the
// order put away comes back.
void LevelMode::OrderClosed() {
    if (!orderOverlay) return;
    Ui().HideOverlay(orderOverlay.Get());
    orderOverlay = nullptr;
    if (level && level->BuildArea()) level->BuildArea()->SetOn();
    ShowOpenOrOrder(true);
}

void LevelMode::GoToIngameCam(Box* box) {
    if (!box) return;
    const Engine::Bounds bounds = box->GetDesignBounds();
    const auto flatLength = [](const Engine::Vector3& p) {
        return glm::length(Engine::Vector2(p.x, p.z));
    };
    const float extent = std::max(flatLength(bounds.Min()), flatLength(bounds.Max()));
    const float height = bounds.Size().y;
    SetIngameFov(extent, height);
    if (puzzleCamTarget && variables)
        puzzleCamTarget->SetPosition(
            {0, variables->camera.boxHeightToFollowOffset.Evaluate(height), 0});
    if (camSystem) camSystem->BlendTo("PuzzleCam");
}

// The tuning curves were made on a screen of the reference aspect: the extent's view
// keeps its width on any screen, the height's view its height; the wider view wins.
void LevelMode::SetIngameFov(float extent, float height) {
    Engine::VirtualCamera* puzzleCam = camSystem ? camSystem->GetCamera("PuzzleCam") : nullptr;
    if (!puzzleCam || !variables) return;
    const float byExtent = variables->camera.boxExtentToFov.Evaluate(extent);
    puzzleCam->SetFieldOfView(std::max(SameWidthOnThisScreen(byExtent, ReferenceAspect),
                                       variables->camera.boxHeightToFov.Evaluate(height)));
    // The close view of a tear frames the same box.
    if (Engine::VirtualCamera* ripCam = camSystem->GetCamera("RipCam"))
        ripCam->SetFieldOfView(puzzleCam->FieldOfView());
}

void LevelMode::SetStaticFovs() {
    if (!camSystem) return;
    if (Engine::VirtualCamera* collectionCam = camSystem->GetCamera("CollectionCam"))
        collectionCam->SetFieldOfView(
            SameWidthOnThisScreen(collectionCam->FieldOfView(), ReferenceAspect));
    // On a screen narrower than the portrait one (a tall phone) the fixed views keep
    // their width, so the queue's boxes, the build area and the rooms are not cut off
    // at the sides; on a wider screen they keep their height.
    for (const char* fixedView :
         {"BoxQueueCam", "StandardCam", "ContainerCam", "HouseCam", "NineSlotCam"}) {
        Engine::VirtualCamera* cam = camSystem->GetCamera(fixedView);
        if (!cam) continue;
        cam->SetFieldOfView(std::max(cam->FieldOfView(),
                                     SameWidthOnThisScreen(cam->FieldOfView(), PortraitAspect)));
    }
}

} // namespace Zarel
