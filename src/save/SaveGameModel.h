#pragma once

#include "monetisation/ZarelAnalytics.h"
#include "platform/event/Event.h"
#include "save/ChallengeState.h"
#include "save/SaveData110.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarel {

// The operations over the live save record: every change of progress goes through here,
// so that the record's rules hold (money, tokens and wrenches never negative, tokens at
// most TokensMax, rooms and items listed once) and the house milestones are reported.
// The save game manager owns one, together with the file it came from.
//
// Queries hand out copies: callers read slot and decoration records, and a copy cannot
// dangle when the lists grow.
class SaveGameModel {
public:
    static constexpr int TokensMax = SaveData110::TokensMax;

    // Without an adapter nothing is reported.
    explicit SaveGameModel(SaveData110 data = {},
                           std::unique_ptr<ZarelAnalytics> analytics = nullptr);

    const SaveData110& Data() const { return data; }
    // See SaveData110::DropUnknownIds; answers one line per dropped id.
    Engine::ReadProblems DropUnknownIds(const KnownIds& known);
    ZarelAnalytics& Analytics() { return *analytics; }

    // Raised with the new balance after every change of money.
    Engine::Event<int> moneyChangedEvent;

    int Level() const { return data.level; }
    // Jumps to `level` (at least 1) without reporting any level done.
    void SetLevel(int level);
    bool Haptic() const { return data.haptic; }
    bool Sound() const { return data.sound; }
    bool HasReviewed() const { return data.reviewed; }
    int Money() const { return data.money; }
    int BuildSlotsOpen() const { return data.buildSlotsOpen; }
    int OrderCount() const { return data.orderCount; }
    int Tokens() const { return data.tokens; }
    int Wrenches() const { return data.wrenches; }
    bool HasReceivedFirstWrench() const { return data.firstWrenchReceived; }

    void OnLevelStarted();
    // Reports completion of the current level, then moves on to the next.
    // Reports the level and moves on to the next; the level stays at LevelMax once there.
    void OnLevelDone();
    // Levels done since the model was made (the level itself stops at its bound).
    int LevelsDoneThisRun() const { return levelsDoneThisRun; }
    void OnLevelFailed();

    // Amounts count by their magnitude: adding -50 coins adds 50.
    void AddMoney(int amount);
    void SpendMoney(int amount);
    void AddTokens(int amount);
    void SpendTokens(int amount);
    void SpendAllTokens();
    // One wrench per call, whatever the amount: its one caller passes 1.
    void AddWrench(int amount);
    void SpendWrench();

    void OpenBuildSlot();
    // The open count no longer exceeds `most`, the slots a build area holds.
    void LimitBuildSlotsOpen(int most);
    // Extends the list with empty entries up to `slotIndex`, then replaces that entry.
    void SaveSlot(int slotIndex, std::optional<SlotData> slotData);
    // True with the stored entry (possibly none) when the index is inside the list.
    bool TryGetSlotData(int slotIndex, std::optional<SlotData>& slotData) const;
    // One item per stored entry, empty for an empty entry.
    std::vector<ItemId> GetRawItemsInBuildArea() const;
    std::optional<SlotData> GetBuildSlot(const ItemId& itemId) const;
    std::vector<SlotData> GetAllBuildSlots(const ItemId& itemId) const;

    bool BacklogIsEmpty() const { return data.backlog.empty(); }
    void EnqueuePartToBacklog(PuzzleDefSave puzzle);
    bool DequeueFromBacklog();
    // False with an empty puzzle when the backlog is empty or its front entry is empty.
    bool TryDequeuePartFromBacklog(PuzzleDefSave& puzzle);
    std::vector<PuzzleDefSave> GetBacklog() const { return data.backlog; }

    void SetFreePart(std::string partId) { data.freePart = std::move(partId); }
    void ClearFreePart() { data.freePart.clear(); }
    const std::string& GetFreePart() const { return data.freePart; }

    std::vector<RoomId> GetOpenRooms() const;
    void AddRoom(const RoomId& room);
    bool IsRoomOpen(const RoomId& room) const;
    void ClearOpenRooms(const RoomId& firstRoom);
    // `itemToHouse` is the configuration switch: when items go straight into the house
    // there is nothing new to reveal.
    void AddItem(const ItemId& item, bool itemToHouse);
    bool HasItemInHouse(const ItemId& item) const;
    std::vector<ItemId> GetOwnedItems() const;
    int OwnedItemCount() const { return static_cast<int>(data.items.size()); }
    bool HasItemsInHouse() const { return OwnedItemCount() > 0; }
    std::vector<ItemId> GetNewItems() const;
    int NewItemsCount() const { return static_cast<int>(data.newItems.size()); }
    void ClearNewItems() { data.newItems.clear(); }

    // The stored record of the room, or a fresh one (option 0 open and in use).
    RoomDecorationSaveData GetRoomDecorationData(const RoomId& room) const;
    void SetCurrentRoomDecoration(const RoomId& room, int current);
    void AddOpenRoomDecoration(const RoomId& room, int toOpen);

    ChallengeState GetTimeChallengeState(int index) const;
    void TimeChallengeFailed(int index);
    void TimeChallengeCompleted(int index);

    // Orders are counted by the order's `id` text.
    void OrderCompleted(const std::string& orderId);
    int GetOrderTypeCount(const std::string& orderId) const;
    void PuzzleSolved(const ArchetypeId& archetypeId);
    int GetBoxedSolvedByArchetype(const ArchetypeId& archetypeId) const;

    void SetHaptic(bool enabled) { data.haptic = enabled; }
    void SetSound(bool enabled) { data.sound = enabled; }
    void OnGameRated() { data.reviewed = true; }

    // Event names of the house milestones; the count is after the addition.
    static std::string RoomOpenEventName(int openRoomCount);
    static std::string ItemCompleteEventName(int ownedItemCount);

private:
    void SetMoney(long long money);
    void SaveRoomDecorationData(const RoomDecorationSaveData& record);

    SaveData110 data;
    int levelsDoneThisRun = 0;
    std::unique_ptr<ZarelAnalytics> analytics;
};

} // namespace Zarel
