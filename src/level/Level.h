#pragma once

#include "box/BoxPartEvent.h"
#include "data/PuzzleDefinition.h"
#include "flow/GameStateValue.h"
#include "framework/Values.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"

#include <climits>
#include <vector>

namespace Engine {
class MeshRenderer;
class SelectableByFinger;
class Transform;
} // namespace Engine

namespace Zarel {

class Box;
class BoxPart;
class BoxQueue;
class FreePartBounce;
class Item;
class ItemBuildArea;
class LevelMode;
class NineSlotMachine;
class SwipeDragQuaternion;
struct ChallengeData;

// The scene component that plays one box at a time: it brings the queue's next box to
// the centre, publishes the level's state, counts folds and moves, computes the box's
// progress, and runs what follows a solved box (freeing its content into the build
// area, celebrating a completed item). It also arranges the scene for the puzzle, the
// build view, the order screen and the nine-slot machine; the level mode strings
// those together.
class Level : public Engine::Component {
    ENGINE_TYPE(Level)
public:
    // Moves granted on top of the box's own minimum.
    static constexpr int ExtraMoves = 3;
    // Styrofoam taps that complete a box.
    static constexpr int StyroTaps = 3;
    // Up to this saved level a solved box shows how to tap the filler.
    static constexpr int TapTutorialLastLevel = 3;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("gameState", gameState);
        v("movesLeft", movesLeft);
        v("boxProgress", boxProgress);
        v("floorHighlight", floorHighlight);
        v("nineSlotMachine", nineSlotMachine);
        v("boxCompleted", boxCompleted);
        v("onFoldStarted", onFoldStarted);
        v("onMove", onMove);
    }

    // The build area shows from the second level on.
    void SetStart();
    // The previous box and whatever came off it go.
    void CleanUp();
    void OnFoldOutStarted();
    void OnMoveInitiated();
    void SetAsRemovedPart(Engine::Component& part);
    void ItemCompleted(Item* item);
    // A completed item rises to the middle of the screen while the boxes slide off, and
    // with them the build area when `slideBuildArea` and the item is to be sold.
    Engine::SequenceHandle PresentItemSequence(Item& item, bool slideBuildArea = true);
    void StartChallenge(const ChallengeData& data);

    void AddToQueue(const std::vector<PuzzleDefinition>& parts);
    // The save game's backlog as puzzles to queue, front first.
    static std::vector<PuzzleDefinition> SavedBacklog();
    bool IsBoxQueueEmpty() const;
    bool IsBoxReadyInQueue() const;
    Box* PeekBoxQueue() const;

    Engine::SequenceHandle TweenToPuzzle(bool instant);
    Engine::SequenceHandle TweenToPackOrder();
    Engine::SequenceHandle TweenToBuild();
    Engine::SequenceHandle TweenToNineSlot();

    // The share of the box done: folds up to all but one part, plus the filler taps.
    float GetBoxProgress(int folds, int styroTaps) const;

    // Handlers of the current box's events.
    void OnPartFreed();
    void OnStyroProgress(int taps);

    Zarel::NineSlotMachine* NineSlotMachine() const { return nineSlotMachine.Get(); }
    Zarel::FreePartBounce* FreePartBounce() const { return freePartBounce.Get(); }
    ItemBuildArea* BuildArea() const { return buildArea.Get(); }
    Zarel::BoxQueue* BoxQueue() const { return boxQueue.Get(); }
    Box* CurrentBox() const { return box.Get(); }
    Engine::Transform* RemovedPartsHat() const { return removedPartsHat.Get(); }
    int FoldsMade() const { return foldsMade; }
    // The current box has arrived and takes taps, until its content is free.
    bool IsBoxPlayable() const { return box && playable; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // The parts' channels: every fold start and every move of any box part.
    void OnFoldStartedChannel(Engine::Ref<BoxPart>) { OnFoldOutStarted(); }
    void OnMoveChannel(bool) { OnMoveInitiated(); }
    void SetBoxAsCurrentPuzzle(Box* nextBox, bool isTimeChallenge);
    void OnBoxArrived(bool isTimeChallenge);
    void ListenToBox(bool listen);
    void SetControlsEnabled(bool on);
    void DestroyRemovedParts();
    Engine::Routine PartFreedCo();
    Engine::Routine ItemCompletedCo(Engine::Ref<Item> item);
    void SpawnItemFullFx(const Engine::Vector3& position);
    void SetGameState(GameState state);

    Engine::Ref<GameStateValue> gameState;
    Engine::Ref<Base::IntValue> movesLeft;
    Engine::Ref<Base::FloatValue> boxProgress;
    Engine::Ref<Engine::MeshRenderer> floorHighlight;
    Engine::Ref<Zarel::NineSlotMachine> nineSlotMachine;
    Engine::Ref<Base::BoolValue> boxCompleted;
    Engine::Ref<BoxPartEvent> onFoldStarted;
    Engine::Ref<Base::BoolValue> onMove;
    Engine::Ref<ItemBuildArea> buildArea;
    Engine::Ref<Zarel::BoxQueue> boxQueue;
    Engine::Ref<Box> box;
    Engine::Ref<Engine::Transform> removedPartsHat;
    Engine::Ref<Zarel::FreePartBounce> freePartBounce;
    Engine::Ref<SwipeDragQuaternion> drag;
    Engine::Ref<Engine::SelectableByFinger> select;
    Engine::Ref<LevelMode> levelMode;
    int foldsMade = 0;
    bool playable = false;
    Engine::SequenceHandle arrival;
};

} // namespace Zarel
