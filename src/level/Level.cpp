/*
 * Drives a box from its arrival to the release of its content, then a completed item to its
 * overlay. SetBoxAsCurrentPuzzle starts the arrival tween, OnBoxArrived turns on input and
 * listeners, fold events lead to the Solved state, and OnPartFreed undoes the input and starts
 * PartFreedCo. The current box, the playable flag, the fold count and the published game state are
 * shared by these steps, and folds count only while the state is Ingame. The TweenTo methods
 * arrange the queue and build area and return a sequence for the caller to wait on.
 */
#include "level/Level.h"

#include "bonus/NineSlotMachine.h"
#include "box/Box.h"
#include "box/BoxPart.h"
#include "box/ChallengeDB.h"
#include "box/FreePartBounce.h"
#include "box/SpecialPartFreeBomb.h"
#include "building/ItemBuildArea.h"
#include "catalogue/ItemDB.h"
#include "data/Variables.h"
#include "data/ZarelConfig.h"
#include "framework/ColorExtensions.h"
#include "framework/Layers.h"
#include "framework/UiManager.h"
#include "items/Item.h"
#include "items/ItemPart.h"
#include "level/BoxQueue.h"
#include "level/LevelMode.h"
#include "platform/assets/ObjectTree.h"
#include "platform/audio/Audio.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/touch/SelectableByFinger.h"
#include "platform/touch/TouchSystem.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/WaitTween.h"
#include "presentation/CameraSystem.h"
#include "presentation/SwipeDragQuaternion.h"
#include "save/SaveGameManager.h"
#include "ui/ChallengeOverlay.h"
#include "ui/IngamePanel.h"
#include "ui/ItemCompleteOverlay.h"
#include "ui/LevelCompleteOverlay.h"
#include "ui/PuzzleSubPanel.h"
#include "ui/TutorialTapOverlay.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(Level)

namespace {
// The pointer starts as null and stays so without a UI manager, so callers test the result.
IngamePanel* CurrentIngamePanel() {
    IngamePanel* panel = nullptr;
    if (Base::UiManager::HasInstance()) Base::UiManager::Instance()->TryGetCurrentPanel(panel);
    return panel;
}

void Track(const std::string& name) {
    SaveGameManager::Instance()->Analytics().TrackDesignEvent(name, 0);
}
} // namespace

void Level::Awake() {
    drag = GetComponent<SwipeDragQuaternion>();
    select = GetComponent<Engine::SelectableByFinger>();
    // Touch stays off until OnBoxArrived enables the controls, so nothing can be grabbed before a
    // box is in place.
    if (select) select->SetEnabled(false);
    freePartBounce = GetComponentInChildren<Zarel::FreePartBounce>(true);
    // Parts that come off hang here and not under the box, so dragging the box does not turn them
    // and they can be cleared separately.
    Engine::GameObject* hat = Engine::GameObject::Create("RemovedParts", transform());
    hat->transform()->SetPositionAndRotation(transform()->Position(), transform()->Rotation());
    removedPartsHat = hat->transform();
    buildArea = GetComponentInChildren<ItemBuildArea>(true);
    boxQueue = GetComponentInChildren<Zarel::BoxQueue>(true);
    levelMode = GetComponentInParent<LevelMode>();
    // What came off a box flies clear of it instead of bumping into its flaps.
    Engine::Physics::IgnoreLayerCollision(Base::Layers::BoxSideOff, Base::Layers::BoxSide);
    Engine::Physics::IgnoreLayerCollision(Base::Layers::BoxSideOff, Base::Layers::BoxPartTouch);
    // Fingers take hold of box parts by their touch colliders only: a folded flap, whose
    // touch collider is off, no longer stands in the way of the part behind it.
    Engine::TouchSystem::Current().Selector().SetLayers(
        Base::LayerMaskExtensions::Mask(Base::Layers::BoxPartTouch));
}

void Level::OnEnable() {
    if (onFoldStarted)
        onFoldStarted->AddListener(
            Engine::Delegate<Engine::Ref<BoxPart>>::Bind(this, &Level::OnFoldStartedChannel));
    if (onMove) onMove->AddListener(Engine::Delegate<bool>::Bind(this, &Level::OnMoveChannel));
}

void Level::OnDisable() {
    // The delegates are built anew here and must name the same object and methods as in OnEnable,
    // or the removal would not match.
    if (onFoldStarted)
        onFoldStarted->RemoveListener(
            Engine::Delegate<Engine::Ref<BoxPart>>::Bind(this, &Level::OnFoldStartedChannel));
    if (onMove) onMove->RemoveListener(Engine::Delegate<bool>::Bind(this, &Level::OnMoveChannel));
}

void Level::Start() {
    if (freePartBounce) freePartBounce->Pause();
    const Variables* variables = Variables::Game();
    const EnvironmentData* environment = variables ? variables->GetCurrentEnvironment() : nullptr;
    if (floorHighlight && environment)
        if (Engine::Material* material = floorHighlight->Material())
            material->SetColor(Base::ColorExtensions::ToVector4(environment->floorHighlight));
}

// The player's drag turns the box about its own axes.
void Level::Update() {
    if (box && drag) box->transform()->SetRotation(box->transform()->Rotation() * drag->Value());
}

void Level::SetStart() {
    if (!buildArea) return;
    if (SaveGameManager::Instance()->Level() < 2)
        buildArea->SetOff();
    else
        buildArea->SetOn();
}

void Level::CleanUp() {
    // Loose parts are no longer children of the box, so destroying the box alone would leave them
    // in the scene.
    DestroyRemovedParts();
    if (box) Engine::Runtime::Current().Destroy(box->gameObject());
    box = nullptr;
    playable = false;
    if (freePartBounce) freePartBounce->Pause();
}

void Level::DestroyRemovedParts() {
    if (!removedPartsHat) return;
    for (Engine::Transform* child : removedPartsHat->Children())
        Engine::Runtime::Current().Destroy(child->gameObject());
}

void Level::SetAsRemovedPart(Engine::Component& part) {
    if (removedPartsHat) part.transform()->SetParent(removedPartsHat.Get(), true);
}

void Level::SetGameState(Zarel::GameState state) {
    if (gameState) gameState->SetValue(state);
}

// Folds and taps share one scale. A box of 6 parts has a fold term of 5, so 2 folds give 2 / (5 +
// 3) = 0.25, all folds give 0.625 and three taps more give 1. Without a box the fold term is 0 and
// the divisor is still 3, so it never divides by zero.
float Level::GetBoxProgress(int folds, int styroTaps) const {
    const int foldTerm = std::max(0, (box ? box->TotalPartCount() : 0) - 1);
    const int folded = std::clamp(folds, 0, foldTerm);
    const int tapped = std::clamp(styroTaps, 0, StyroTaps);
    return static_cast<float>(folded + tapped) / static_cast<float>(foldTerm + StyroTaps);
}

void Level::OnFoldOutStarted() {
    // Folds before arrival or after the box is solved are ignored here, which keeps them out of
    // the count and the progress.
    if (!gameState || gameState->Value() != GameState::Ingame || !box) return;
    ++foldsMade;
    box->HideRarityTag();
    if (boxProgress) boxProgress->SetValue(GetBoxProgress(foldsMade, 0));
    if (!box->IsSolved()) return;
    // INT_MAX is clamped to the fold term, so a solved box shows its full fold share even when
    // fewer folds were counted.
    if (boxProgress) boxProgress->SetValue(GetBoxProgress(INT_MAX, 0));
    // The state changes before the overlay and SetSolved, so a fold event raised from here on is
    // turned away by the check at the top.
    SetGameState(GameState::Solved);
    if (SaveGameManager::Instance()->Level() <= TapTutorialLastLevel)
        Base::UiManager::Instance()->ShowOverlay<TutorialTapOverlay>();
    box->SetSolved();
}

void Level::OnMoveInitiated() {
    // Stops at zero; running out of moves has no other effect here.
    if (movesLeft) movesLeft->SetValue(std::max(0, movesLeft->Value() - 1));
}

void Level::OnStyroProgress(int taps) {
    if (boxProgress) boxProgress->SetValue(GetBoxProgress(INT_MAX, taps));
    // The equality makes this fire on the third tap and not again for a higher count.
    if (taps == StyroTaps && boxCompleted) boxCompleted->SetValue(true);
}

// Passing null, as an empty queue does, just clears the current box. The earlier box is not
// destroyed here; that is left to CleanUp.
void Level::SetBoxAsCurrentPuzzle(Box* nextBox, bool isTimeChallenge) {
    box = nextBox;
    playable = false;
    if (!nextBox) return;
    Engine::Transform* t = nextBox->transform();
    // Keeps the world pose, so the box sets off from where it stood in the queue.
    t->SetParent(transform(), true);
    Track("Box:" + nextBox->Id().Id() + ":Start");
    foldsMade = 0;
    if (boxProgress) boxProgress->SetValue(0);
    // The callback runs later, so it holds a reference it can test instead of the raw pointer.
    Engine::Ref<Box> arriving = nextBox;
    // Timeline: a 0.1 s pause, the camera change, 0.2 s moving to the world origin and 0.2 s
    // scaling to 1, so OnBoxArrived runs after about 0.5 s.
    arrival =
        Engine::Tweens::Sequence()
            .AppendInterval(0.1f)
            .AppendCallback([this, arriving] {
                if (levelMode && arriving) levelMode->GoToIngameCam(arriving.Get());
            })
            .Append(
                Engine::Tweens::Move(t, Engine::Vector3(0), 0.2f).SetEase(Engine::Ease::InOutSine))
            .Append(Engine::Tweens::Scale(t, 1.0f, 0.2f).SetEase(Engine::Ease::InOutSine))
            .SetLink(nextBox->Life())
            .OnComplete([this, isTimeChallenge] { OnBoxArrived(isTimeChallenge); });
}

void Level::OnBoxArrived(bool isTimeChallenge) {
    if (!box) return;
    if (IngamePanel* panel = CurrentIngamePanel()) {
        if (auto* puzzle = panel->GetSubPanel<PuzzleSubPanel>()) puzzle->SetTutorialsActive(true);
        panel->SetAsSolvingBox(isTimeChallenge);
    }
    box->SetInteractable();
    // Listeners and controls are on before the state becomes Ingame, and the playable flag comes
    // last, once the rest is set up.
    ListenToBox(true);
    SetControlsEnabled(true);
    SetGameState(GameState::Ingame);
    if (IngamePanel* panel = CurrentIngamePanel()) panel->ShowSubPanel<PuzzleSubPanel>();
    // A box with a minimum of 5 moves starts with 5 + 3 = 8.
    if (movesLeft) movesLeft->SetValue(box->MinMoves() + ExtraMoves);
    playable = true;
}

void Level::ListenToBox(bool listen) {
    if (!box) return;
    const Engine::Action freed = Engine::Action::Bind(this, &Level::OnPartFreed);
    const auto progress = Engine::Delegate<int>::Bind(this, &Level::OnStyroProgress);
    if (listen) {
        box->onPartFreed.AddListener(freed);
        box->onStyroProgress.AddListener(progress);
    } else {
        box->onPartFreed.RemoveListener(freed);
        box->onStyroProgress.RemoveListener(progress);
    }
}

void Level::SetControlsEnabled(bool on) {
    if (drag) drag->SetEnabled(on);
    if (select) select->SetEnabled(on);
}

// Ends play on the current box. Dropping the listeners here keeps a second event from the same box
// from running this again.
void Level::OnPartFreed() {
    if (!box) return;
    playable = false;
    Track("Box:" + box->Id().Id() + ":Complete");
    ListenToBox(false);
    DestroyRemovedParts();
    SetControlsEnabled(false);
    ItemPart* content = box->GetItemPart();
    // A box is taken for a challenge by the bomb component on its content. A box with no content
    // takes the ordinary route, which is also the one that records the puzzle and shortens the
    // backlog.
    if (!content || !content->GetComponent<SpecialPartFreeBomb>()) {
        StartRoutine(PartFreedCo());
        return;
    }
    // A challenge box: its content opens the challenges instead of joining the build area.
    if (levelMode && levelMode->CameraSystem()) levelMode->CameraSystem()->BlendTo("StandardCam");
    if (content) Engine::Runtime::Current().Destroy(content->gameObject());
    Base::UiManager::Instance()->ShowOverlay<ChallengeOverlay>();
}

// The save game is updated before the first wait, so the solved puzzle, the freed part and the
// shorter backlog are recorded even if the routine never gets further. An empty box stores an
// empty part id.
Engine::Routine Level::PartFreedCo() {
    Engine::Ref<ItemPart> content = box ? box->GetItemPart() : nullptr;
    SaveGameManager* save = SaveGameManager::Instance();
    if (box) save->PuzzleSolved(box->GetArchetypeId());
    save->SetFreePart(content ? content->Id() : std::string());
    save->DequeueFromBacklog();
    SetGameState(GameState::PartFree);
    // Awaitables holding state are named: g++ 12 destroys a temporary one twice.
    const Engine::WaitWhile claiming(
        [] { return Base::UiManager::Instance()->IsOverlayActive<LevelCompleteOverlay>(); });
    // Nothing in this routine opens the overlay, so it must already be up when the wait first
    // tests it; otherwise the routine goes straight on.
    co_await claiming;
    if (IngamePanel* panel = CurrentIngamePanel()) panel->SetAsMain(save->Level() - 1, true);
    if (buildArea) {
        const Engine::WaitTween showing(buildArea->TweenOn());
        co_await showing;
    }
    // Both references are read again after the waits; the content is null when the box held
    // nothing or the part has gone since.
    if (buildArea) buildArea->PlacePart(content.Get(), 0);
}

void Level::ItemCompleted(Item* item) {
    if (item) StartRoutine(ItemCompletedCo(item));
}

Engine::Routine Level::ItemCompletedCo(Engine::Ref<Item> item) {
    if (!item) co_return;
    Engine::Transform* t = item->transform();
    t->SetParent(transform(), true);
    const ItemId id = item->Id();
    if (buildArea) buildArea->HideFullItemProgress(id);
    // Built before the co_await: g++ 12 destroys a lambda written inside a co_await
    // expression twice, and this one holds a handle and an id.
    const Engine::SequenceHandle pop =
        Engine::Tweens::Sequence()
            .AppendInterval(0.24f)
            .AppendCallback([this, item, id] {
                if (!item) return;
                if (buildArea) buildArea->HideFullItemProgress(id);
                // Jumps to 1.3 times its size, and the tween that follows eases it back to 1 in
                // 0.24 s, which makes the pop.
                item->transform()->SetLocalScale(item->transform()->LocalScale() * 1.3f);
                SpawnItemFullFx(item->transform()->Position());
            })
            .Append(Engine::Tweens::Scale(t, 1.0f, 0.24f).SetEase(Engine::Ease::InQuad))
            .SetLink(item->Life());
    co_await Engine::WaitTween(pop);
    co_await Engine::WaitSeconds(0.3f);
    // The item may be destroyed during any of these waits, so it is tested again before it is
    // dereferenced.
    if (!item) co_return;
    const Engine::WaitTween presenting(PresentItemSequence(*item));
    co_await presenting;
    co_await Engine::WaitSeconds(0.1f);
    if (!item) co_return;
    auto* overlay = Base::UiManager::Instance()->ShowOverlay<ItemCompleteOverlay>();
    if (overlay) overlay->SetItemInstance(item.Get());
    item->ShowRarityTag();
    Engine::Audio::Play("ItemBuildCompleted");
    co_await Engine::WaitSeconds(0.3f);
    if (overlay) overlay->ShowAction();
}

// Twice its size and tilted to the camera.
Engine::SequenceHandle Level::PresentItemSequence(Item& item, bool slideBuildArea) {
    // The target size is read when the sequence is built, so build it after the pop has settled:
    // from 1 it grows to 2, while from 1.3 it would grow to 2.6.
    Engine::Transform* t = item.transform();
    Engine::SequenceHandle sequence =
        Engine::Tweens::Sequence()
            .Append(Engine::Tweens::Scale(t, t->LocalScale() * 2.0f, 0.3f))
            .Join(Engine::Tweens::Move(t, {0, 1, 0}, 0.3f))
            .Join(Engine::Tweens::Rotate(t, {24, 0, 0}, 0.3f));
    ItemDB* db = ItemDB::Game();
    // The build area leaves just for an item whose action is Sell; the box queue slides off in
    // either case.
    if (slideBuildArea && buildArea && db &&
        db->CompleteItemAction(item.Id(), *SaveGameManager::Instance()) == ItemDB::ItemAction::Sell)
        sequence.Join(buildArea->TweenOff());
    if (boxQueue) sequence.Join(boxQueue->TweenOff());
    return sequence.SetLink(item.Life());
}

void Level::SpawnItemFullFx(const Engine::Vector3& position) {
    const Variables* variables = Variables::Game();
    if (variables && variables->level.itemFullFx)
        Engine::Instantiate(*variables->level.itemFullFx, position, Engine::IdentityRotation(),
                            transform());
}

void Level::StartChallenge(const ChallengeData& data) {
    if (!data.box) {
        Engine::Log::Error("Level: the challenge has no box to open");
        return;
    }
    // The challenge's box is copied, so playing and destroying it leaves the authored one
    // untouched. It never enters the queue.
    Engine::GameObject* copy = Engine::Instantiate(*data.box->gameObject(), Engine::Vector3(0),
                                                   Engine::IdentityRotation(), transform());
    Box* challengeBox = copy ? copy->GetComponent<Box>() : nullptr;
    if (!challengeBox) return;
    // A challenge's box need not be in the catalogue, which names the boxes it lists.
    if (challengeBox->Id().IsEmpty()) challengeBox->InitWithId();
    ItemDB* db = ItemDB::Game();
    if (db && db->ItemBombFab()) {
        // The bomb item's first part becomes the content that OnPartFreed looks at. Without a bomb
        // item the box keeps the content it came with.
        const std::vector<std::string> parts = db->ItemBombFab()->GetPartIds();
        if (!parts.empty()) challengeBox->SetItemPart(parts.front());
    }
    if (IngamePanel* panel = CurrentIngamePanel()) panel->SetAsSolvingBox(true);
    SetBoxAsCurrentPuzzle(challengeBox, true);
}

std::vector<PuzzleDefinition> Level::SavedBacklog() {
    std::vector<PuzzleDefinition> puzzles;
    for (const PuzzleDefSave& saved : SaveGameManager::Instance()->GetBacklog())
        puzzles.push_back({saved.GetBoxId(), saved.part});
    return puzzles;
}

void Level::AddToQueue(const std::vector<PuzzleDefinition>& parts) {
    if (boxQueue) boxQueue->Add(parts);
}
// A missing queue reads as empty here and as not ready below, so callers need no check of their
// own.
bool Level::IsBoxQueueEmpty() const {
    return !boxQueue || boxQueue->IsEmpty();
}
bool Level::IsBoxReadyInQueue() const {
    return boxQueue && boxQueue->HasBoxInFirstSlot();
}
Box* Level::PeekBoxQueue() const {
    return boxQueue ? boxQueue->PeekNextBox() : nullptr;
}

// Sends the queue off and makes its front box the current puzzle. The returned sequence covers the
// queue and build area; the box's arrival runs on its own tween. The instant form leaves the build
// area as it is.
Engine::SequenceHandle Level::TweenToPuzzle(bool instant) {
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    if (instant) {
        if (boxQueue) boxQueue->SetOff();
    } else {
        if (boxQueue) sequence.Append(boxQueue->TweenOff());
        if (buildArea) sequence.Join(buildArea->TweenOff());
    }
    // Taken out right after the slide is set up, so the box leaves the row and does not travel off
    // with it. In the instant form the row has already jumped to offZ, and the box starts from
    // there.
    if (boxQueue) SetBoxAsCurrentPuzzle(boxQueue->GetNextBox(), false);
    return sequence;
}

Engine::SequenceHandle Level::TweenToPackOrder() {
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    if (buildArea && buildArea->IsOn()) sequence.Append(buildArea->TweenOff());
    return sequence;
}

Engine::SequenceHandle Level::TweenToBuild() {
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    const ZarelConfig* config = ZarelConfig::Game();
    const bool showAutomatically = config && config->ShowOrderAutomatically();
    if (buildArea && !buildArea->IsOn() &&
        (!SaveGameManager::Instance()->BacklogIsEmpty() || !showAutomatically))
        sequence.Insert(0, buildArea->TweenOn());
    // Inserting at time 0 lets both slides start together, whichever of the two is present.
    if (boxQueue && !boxQueue->IsOn()) sequence.Insert(0, boxQueue->TweenOn());
    // Slot poses are local to the queue, so they can be set at once while the row itself is still
    // sliding in.
    if (boxQueue) boxQueue->SetQueuePositions();
    return sequence;
}

Engine::SequenceHandle Level::TweenToNineSlot() {
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    // The queue leaves together with the build area; when the area is already off, the queue is
    // left alone and the sequence is empty.
    if (buildArea && buildArea->IsOn()) {
        sequence.Append(buildArea->TweenOff());
        if (boxQueue) sequence.Join(boxQueue->TweenOff());
    }
    return sequence;
}

} // namespace Zarel
