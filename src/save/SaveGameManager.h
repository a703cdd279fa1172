#pragma once

#include "framework/Singleton.h"
#include "framework/Values.h"
#include "platform/event/Event.h"
#include "save/SaveGameFile.h"
#include "save/SaveGameModel.h"

#include <optional>
#include <string>
#include <vector>

namespace Zarel {

// The owner of the player's progress for the whole run. It loads the save from the data
// folder at creation, hands out the operations over the live record, and writes the file
// when the application pauses or quits and after every finished level.
//
// Another component's creation code may ask for the manager before the manager's own
// creation ran (the singleton lookup exists for that); the save is then loaded at that
// first use, so nothing read or changed early is lost.
class SaveGameManager : public Base::Singleton<SaveGameManager> {
    ENGINE_TYPE(SaveGameManager)
public:
    static constexpr const char* saveData100Tag = SaveGameFile::RecordKey;
    static constexpr int TokensMax = SaveData110::TokensMax;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("moneyChanged", moneyChanged);
    }

    const SaveData110& Data() const { return Model().Data(); }
    ZarelAnalytics& Analytics() { return Model().Analytics(); }

    int Level() const { return Model().Level(); }
    int LevelsDoneThisRun() const { return Model().LevelsDoneThisRun(); }
    bool Haptic() const { return Model().Haptic(); }
    bool Sound() const { return Model().Sound(); }
    bool HasReviewed() const { return Model().HasReviewed(); }
    int Money() const { return Model().Money(); }
    int BuildSlotsOpen() const { return Model().BuildSlotsOpen(); }
    int OrderCount() const { return Model().OrderCount(); }
    int Tokens() const { return Model().Tokens(); }
    int Wrenches() const { return Model().Wrenches(); }
    bool HasReceivedFirstWrench() const { return Model().HasReceivedFirstWrench(); }

    void OnLevelStarted() { Model().OnLevelStarted(); }
    // Reports the level, moves on to the next and writes the save, so that a crash
    // later never costs a finished level.
    void OnLevelDone();
    void OnLevelFailed() { Model().OnLevelFailed(); }
    void SetLevel(int level) { Model().SetLevel(level); }

    // Each change of money also sets `moneyChanged` to the new balance.
    void AddMoney(int amount) { Model().AddMoney(amount); }
    void SpendMoney(int amount) { Model().SpendMoney(amount); }
    void AddTokens(int amount) { Model().AddTokens(amount); }
    void SpendTokens(int amount) { Model().SpendTokens(amount); }
    void SpendAllTokens() { Model().SpendAllTokens(); }
    void AddWrench(int amount) { Model().AddWrench(amount); }
    void SpendWrench() { Model().SpendWrench(); }

    void OpenBuildSlot() { Model().OpenBuildSlot(); }
    void LimitBuildSlotsOpen(int most) { Model().LimitBuildSlotsOpen(most); }
    void SaveSlot(int slotIndex, std::optional<SlotData> slotData) {
        Model().SaveSlot(slotIndex, std::move(slotData));
    }
    bool TryGetSlotData(int slotIndex, std::optional<SlotData>& slotData) const {
        return Model().TryGetSlotData(slotIndex, slotData);
    }
    std::vector<ItemId> GetRawItemsInBuildArea() const { return Model().GetRawItemsInBuildArea(); }
    std::optional<SlotData> GetBuildSlot(const ItemId& itemId) const {
        return Model().GetBuildSlot(itemId);
    }
    std::vector<SlotData> GetAllBuildSlots(const ItemId& itemId) const {
        return Model().GetAllBuildSlots(itemId);
    }

    bool BacklogIsEmpty() const { return Model().BacklogIsEmpty(); }
    void EnqueuePartToBacklog(PuzzleDefSave puzzle) {
        Model().EnqueuePartToBacklog(std::move(puzzle));
    }
    bool DequeueFromBacklog() { return Model().DequeueFromBacklog(); }
    bool TryDequeuePartFromBacklog(PuzzleDefSave& puzzle) {
        return Model().TryDequeuePartFromBacklog(puzzle);
    }
    std::vector<PuzzleDefSave> GetBacklog() const { return Model().GetBacklog(); }

    void SetFreePart(std::string partId) { Model().SetFreePart(std::move(partId)); }
    void ClearFreePart() { Model().ClearFreePart(); }
    const std::string& GetFreePart() const { return Model().GetFreePart(); }

    std::vector<RoomId> GetOpenRooms() const { return Model().GetOpenRooms(); }
    void AddRoom(const RoomId& room) { Model().AddRoom(room); }
    bool IsRoomOpen(const RoomId& room) const { return Model().IsRoomOpen(room); }
    void ClearOpenRooms(const RoomId& firstRoom) { Model().ClearOpenRooms(firstRoom); }
    // New items are kept for the reveal only when the configuration's `itemToHouse` is off.
    void AddItem(const ItemId& item);
    bool HasItemInHouse(const ItemId& item) const { return Model().HasItemInHouse(item); }
    std::vector<ItemId> GetOwnedItems() const { return Model().GetOwnedItems(); }
    int OwnedItemCount() const { return Model().OwnedItemCount(); }
    bool HasItemsInHouse() const { return Model().HasItemsInHouse(); }
    std::vector<ItemId> GetNewItems() const { return Model().GetNewItems(); }
    int NewItemsCount() const { return Model().NewItemsCount(); }
    void ClearNewItems() { Model().ClearNewItems(); }

    RoomDecorationSaveData GetRoomDecorationData(const RoomId& room) const {
        return Model().GetRoomDecorationData(room);
    }
    void SetCurrentRoomDecoration(const RoomId& room, int current) {
        Model().SetCurrentRoomDecoration(room, current);
    }
    void AddOpenRoomDecoration(const RoomId& room, int toOpen) {
        Model().AddOpenRoomDecoration(room, toOpen);
    }

    ChallengeState GetTimeChallengeState(int index) const {
        return Model().GetTimeChallengeState(index);
    }
    void TimeChallengeFailed(int index) { Model().TimeChallengeFailed(index); }
    void TimeChallengeCompleted(int index) { Model().TimeChallengeCompleted(index); }

    void OrderCompleted(const std::string& orderId) { Model().OrderCompleted(orderId); }
    int GetOrderTypeCount(const std::string& orderId) const {
        return Model().GetOrderTypeCount(orderId);
    }
    void PuzzleSolved(const ArchetypeId& archetypeId) { Model().PuzzleSolved(archetypeId); }
    int GetBoxedSolvedByArchetype(const ArchetypeId& archetypeId) const {
        return Model().GetBoxedSolvedByArchetype(archetypeId);
    }

    // Drops the ids the catalogues do not know (see SaveData110::DropUnknownIds): one
    // error for each, and the file as it was kept aside once before the next write.
    void DropUnknownIds(const KnownIds& known);

    // Writes the file at once, for a player's answer that must outlast a crash.
    void WriteNow() { Write(); }

    void SetHaptic(bool on) { Model().SetHaptic(on); }
    void SetSound(bool on) { Model().SetSound(on); }
    void OnGameRated() { Model().OnGameRated(); }

    // Writes the save now; the manager itself writes on pause, on quit and after each level.
    void Write();

    // The last write of this run failed (a read-only folder, a full disk): the game goes
    // on, the player is told, and a scripted run ends with a failing status.
    static bool LastWriteFailed() { return lastWriteFailed; }
    // Raised by a failed write that follows a good one (or the first write).
    static Engine::Event<>& OnWriteFailed() { return writeFailed; }

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    SaveGameModel& Model() { return Loaded(); }
    const SaveGameModel& Model() const { return Loaded(); }
    // Loading is part of the manager's creation, whenever that first use happens; hence
    // the mutable state below.
    SaveGameModel& Loaded() const;
    void Load() const;

    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    Engine::Ref<Base::IntValue> moneyChanged;
    mutable std::optional<SaveGameFile> file; // none: no data folder, progress lives in memory only
    mutable std::optional<SaveGameModel> model;

    static inline bool lastWriteFailed = false;
    static inline Engine::Event<> writeFailed;
};

} // namespace Zarel
