/*
 * Applies the rules of play to the save record in memory and reports progress to analytics.
 * Operations change the record directly and never touch the disk; writing is left to the owner.
 * Numbers are clamped as they change, lists of rooms and items refuse repeats, and lookups hand
 * out copies or typed ids built from the stored texts. Changes of money all pass through SetMoney,
 * so listeners hear of each one.
 */
#include "save/SaveGameModel.h"

#include "monetisation/ZarelAnalyticsDummy.h"
#include "platform/log/Log.h"
#include "platform/save/JsonRecord.h"
#include "save/SaveGameFile.h"

#include <algorithm>
#include <limits>

namespace Zarel {
namespace {

// Widened first: the magnitude of the lowest int does not fit an int.
long long Magnitude(int amount) {
    return amount < 0 ? -static_cast<long long>(amount) : amount;
}

int ClampedSum(int value, long long change, long long min, long long max) {
    // The sum is taken in long long, so it cannot overflow before it is clamped. A value of 2 with
    // a change of 5 and bounds 0 to 3 gives 3.
    return static_cast<int>(std::clamp(static_cast<long long>(value) + change, min, max));
}

// Counters stop at the bound the save holds them to (SaveData110.h), so that what is
// written reads back as it was.
void Increment(int& counter, long long max = CountMax) {
    counter = ClampedSum(counter, 1, 0, max);
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

void AppendIfAbsent(std::vector<int>& values, int value) {
    if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
}

int CountOf(const std::map<std::string, int>& counts, const std::string& key) {
    // find rather than the index operator, so that asking about an unknown key does not add a zero
    // entry to the saved map.
    const auto stored = counts.find(key);
    return stored != counts.end() ? stored->second : 0;
}

// The record keeps ids as their texts; callers get typed ids.
template <class Id> std::vector<Id> IdsOf(const std::vector<std::string>& texts) {
    return std::vector<Id>(texts.begin(), texts.end());
}

} // namespace

// A null adapter is replaced by the dummy, so the other methods may use analytics without testing
// it.
SaveGameModel::SaveGameModel(SaveData110 saveData, std::unique_ptr<ZarelAnalytics> adapter)
    : data(std::move(saveData)),
      analytics(adapter ? std::move(adapter) : std::make_unique<ZarelAnalyticsDummy>()) {}

Engine::ReadProblems SaveGameModel::DropUnknownIds(const KnownIds& known) {
    Engine::ReadProblems problems;
    // The record key starts each message, as it does for problems found at load, so both read
    // alike in the log.
    data.DropUnknownIds(known, SaveGameFile::RecordKey, problems);
    return problems;
}

void SaveGameModel::OnLevelStarted() {
    analytics->OnLevelStarted(data.level);
}

void SaveGameModel::OnLevelDone() {
    // Reported before the increment, so the event carries the level just finished and not the next
    // one.
    analytics->OnLevelCompleted(data.level);
    Increment(data.level, LevelMax);
    // This counter belongs to the run and is not part of the record, so only the range of int
    // limits it.
    Increment(levelsDoneThisRun, std::numeric_limits<int>::max());
}

void SaveGameModel::SetLevel(int level) {
    data.level = std::max(level, 1);
}

void SaveGameModel::OnLevelFailed() {
    analytics->OnLevelFailed(data.level);
}

// Takes a long long so that callers can pass an unclamped sum. The event is raised even when
// clamping leaves the balance as it was, and it carries the clamped value.
void SaveGameModel::SetMoney(long long money) {
    data.money = static_cast<int>(std::clamp(money, 0LL, static_cast<long long>(MoneyMax)));
    moneyChangedEvent.Invoke(data.money);
}

void SaveGameModel::AddMoney(int amount) {
    // The sign of the amount is ignored: adding -50 raises the balance by 50, and spending -50
    // lowers it by 50.
    SetMoney(data.money + Magnitude(amount));
}
void SaveGameModel::SpendMoney(int amount) {
    // Spending more than the balance is not refused: 70 out of 50 leaves 0. A caller that must not
    // sell short checks the balance first.
    SetMoney(data.money - Magnitude(amount));
}

void SaveGameModel::AddTokens(int amount) {
    // Tokens above TokensMax are lost: with 2 held and a bound of 3, adding 2 leaves 3.
    data.tokens = ClampedSum(data.tokens, Magnitude(amount), 0, TokensMax);
}
void SaveGameModel::SpendTokens(int amount) {
    data.tokens = ClampedSum(data.tokens, -Magnitude(amount), 0, TokensMax);
}
void SaveGameModel::SpendAllTokens() {
    data.tokens = 0;
}

void SaveGameModel::AddWrench(int) {
    Increment(data.wrenches);
    // SpendWrench leaves this flag set, so it still tells that a wrench was once received when the
    // count is back at 0.
    data.firstWrenchReceived = true;
}

void SaveGameModel::SpendWrench() {
    data.wrenches = ClampedSum(data.wrenches, -1, 0, CountMax);
}

void SaveGameModel::OpenBuildSlot() {
    Increment(data.buildSlotsOpen);
}

void SaveGameModel::LimitBuildSlotsOpen(int most) {
    // This can only lower the count, never raise it. The inner max turns a negative limit into 0,
    // because std::clamp requires that its upper bound is not below its lower one.
    data.buildSlotsOpen = std::clamp(data.buildSlotsOpen, 0, std::max(most, 0));
}

void SaveGameModel::SaveSlot(int slotIndex, std::optional<SlotData> slotData) {
    // A list longer than a save may hold would not read back; a negative index is a bug.
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= Engine::RecordLimits::maxEntries) {
        Engine::Log::Error("SaveSlot: slot index " + std::to_string(slotIndex) +
                           " is outside the build area");
        return;
    }
    const auto index = static_cast<std::size_t>(slotIndex);
    // Growing the list fills the gap with empty slots: saving slot 4 into a list of two gives five
    // entries, with 2 and 3 empty. Storing no data empties a slot but does not shorten the list.
    if (data.buildSlots.size() <= index) data.buildSlots.resize(index + 1);
    data.buildSlots[index] = std::move(slotData);
}

bool SaveGameModel::TryGetSlotData(int slotIndex, std::optional<SlotData>& slotData) const {
    // Cleared first, so a failed call never leaves the caller with old data.
    slotData.reset();
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= data.buildSlots.size())
        return false;
    slotData = data.buildSlots[static_cast<std::size_t>(slotIndex)];
    // True says only that the index exists; the slot itself may still be empty, so callers test
    // slotData too.
    return true;
}

std::vector<ItemId> SaveGameModel::GetRawItemsInBuildArea() const {
    std::vector<ItemId> itemsInArea;
    // An empty slot yields an empty id instead of being skipped, so a position in the result
    // equals the slot index.
    for (const std::optional<SlotData>& slot : data.buildSlots)
        itemsInArea.push_back(slot ? slot->GetItemId() : ItemId());
    return itemsInArea;
}

std::optional<SlotData> SaveGameModel::GetBuildSlot(const ItemId& itemId) const {
    // Several slots may hold the same item; the one with the lowest index wins. GetAllBuildSlots
    // returns them all.
    for (const std::optional<SlotData>& slot : data.buildSlots)
        if (slot && slot->itemId == itemId.Id()) return slot;
    return std::nullopt;
}

std::vector<SlotData> SaveGameModel::GetAllBuildSlots(const ItemId& itemId) const {
    std::vector<SlotData> slots;
    for (const std::optional<SlotData>& slot : data.buildSlots)
        if (slot && slot->itemId == itemId.Id()) slots.push_back(*slot);
    return slots;
}

void SaveGameModel::EnqueuePartToBacklog(PuzzleDefSave puzzle) {
    data.backlog.push_back(std::move(puzzle));
}

bool SaveGameModel::DequeueFromBacklog() {
    if (data.backlog.empty()) return false;
    // Puzzles are added at the back and taken from the front, so the oldest goes first.
    data.backlog.erase(data.backlog.begin());
    return true;
}

bool SaveGameModel::TryDequeuePartFromBacklog(PuzzleDefSave& puzzle) {
    puzzle = {};
    if (data.backlog.empty()) return false;
    puzzle = std::move(data.backlog.front());
    data.backlog.erase(data.backlog.begin());
    // The front puzzle is removed even when it lacks a box or a part. False therefore means either
    // an empty backlog or an incomplete puzzle that has now been discarded.
    return !puzzle.IsEmpty();
}

std::vector<RoomId> SaveGameModel::GetOpenRooms() const {
    return IdsOf<RoomId>(data.openRooms);
}

void SaveGameModel::AddRoom(const RoomId& room) {
    if (IsRoomOpen(room)) return;
    data.openRooms.push_back(room.Id());
    // Counted after the append, so the number in the event name includes the new room. A room that
    // is already open returns above and sends no event.
    analytics->TrackDesignEvent(RoomOpenEventName(static_cast<int>(data.openRooms.size())), 0.0f);
}

bool SaveGameModel::IsRoomOpen(const RoomId& room) const {
    return Contains(data.openRooms, room.Id());
}

void SaveGameModel::ClearOpenRooms(const RoomId& firstRoom) {
    data.openRooms.clear();
    // With the list just cleared, AddRoom always appends the room and sends the event for a count
    // of 1.
    AddRoom(firstRoom);
}

void SaveGameModel::AddItem(const ItemId& item, bool itemToHouse) {
    if (HasItemInHouse(item)) return;
    data.items.push_back(item.Id());
    // Items and new items are separate lists, so an id missing from the first may still be in the
    // second and needs its own test.
    if (!itemToHouse && !Contains(data.newItems, item.Id())) data.newItems.push_back(item.Id());
    analytics->TrackDesignEvent(ItemCompleteEventName(OwnedItemCount()), 0.0f);
}

bool SaveGameModel::HasItemInHouse(const ItemId& item) const {
    return Contains(data.items, item.Id());
}

std::vector<ItemId> SaveGameModel::GetOwnedItems() const {
    std::vector<ItemId> owned;
    for (const std::string& item : data.items)
        if (!item.empty()) owned.emplace_back(item);
    return owned;
}

std::vector<ItemId> SaveGameModel::GetNewItems() const {
    return IdsOf<ItemId>(data.newItems);
}

RoomDecorationSaveData SaveGameModel::GetRoomDecorationData(const RoomId& room) const {
    const auto stored =
        std::find_if(data.roomDecorations.begin(), data.roomDecorations.end(),
                     [&](const RoomDecorationSaveData& record) { return record.room == room; });
    // A room without a record gets a default one, with option 0 open and current. It is returned
    // but not stored; only the setters store it.
    return stored != data.roomDecorations.end() ? *stored : RoomDecorationSaveData(room);
}

void SaveGameModel::SetCurrentRoomDecoration(const RoomId& room, int current) {
    if (current < 0) {
        Engine::Log::Error("SetCurrentRoomDecoration: no decoration option " +
                           std::to_string(current));
        return;
    }
    RoomDecorationSaveData record = GetRoomDecorationData(room);
    record.current = current;
    // Choosing an option also opens it, so the current option set here is among the open ones.
    AppendIfAbsent(record.open, current);
    SaveRoomDecorationData(record);
}

void SaveGameModel::AddOpenRoomDecoration(const RoomId& room, int toOpen) {
    if (toOpen < 0) {
        Engine::Log::Error("AddOpenRoomDecoration: no decoration option " + std::to_string(toOpen));
        return;
    }
    RoomDecorationSaveData record = GetRoomDecorationData(room);
    AppendIfAbsent(record.open, toOpen);
    SaveRoomDecorationData(record);
}

void SaveGameModel::SaveRoomDecorationData(const RoomDecorationSaveData& record) {
    // Removing the old record before appending keeps at most one per room; the changed room moves
    // to the end of the list. A record without a room is not stored at all.
    std::erase_if(data.roomDecorations,
                  [&](const RoomDecorationSaveData& stored) { return stored.room == record.room; });
    if (!record.room.IsEmpty()) data.roomDecorations.push_back(record);
}

ChallengeState SaveGameModel::GetTimeChallengeState(int index) const {
    const auto stored = data.timeChallenges.find(index);
    // Only Failed and Completed are ever returned as results. A missing entry and any other stored
    // number, 0 and 3 included, both read as Unknown.
    if (stored == data.timeChallenges.end()) return ChallengeState::Unknown;
    if (stored->second == static_cast<int>(ChallengeState::Failed)) return ChallengeState::Failed;
    if (stored->second == static_cast<int>(ChallengeState::Completed))
        return ChallengeState::Completed;
    return ChallengeState::Unknown;
}

void SaveGameModel::TimeChallengeFailed(int index) {
    // The latest result replaces the earlier one, so a failure recorded after a completion reads
    // as Failed.
    data.timeChallenges[index] = static_cast<int>(ChallengeState::Failed);
}

void SaveGameModel::TimeChallengeCompleted(int index) {
    data.timeChallenges[index] = static_cast<int>(ChallengeState::Completed);
}

void SaveGameModel::OrderCompleted(const std::string& orderId) {
    // The index operator creates a missing entry at 0, so the first order of a type counts as 1.
    // The total below grows with each order, whatever its type.
    Increment(data.orderTypeCount[orderId]);
    Increment(data.orderCount);
}

int SaveGameModel::GetOrderTypeCount(const std::string& orderId) const {
    return CountOf(data.orderTypeCount, orderId);
}

void SaveGameModel::PuzzleSolved(const ArchetypeId& archetypeId) {
    // Entries appear with the first solved puzzle; until then GetBoxedSolvedByArchetype answers 0.
    Increment(data.archetypePuzzlesSolved[archetypeId.Id()]);
}

int SaveGameModel::GetBoxedSolvedByArchetype(const ArchetypeId& archetypeId) const {
    return CountOf(data.archetypePuzzlesSolved, archetypeId.Id());
}

std::string SaveGameModel::RoomOpenEventName(int openRoomCount) {
    return "House:RoomOpen_" + ZarelAnalytics::PaddedNumber(openRoomCount, 2);
}

std::string SaveGameModel::ItemCompleteEventName(int ownedItemCount) {
    return "House:ItemComplete_" + ZarelAnalytics::PaddedNumber(ownedItemCount, 3);
}

} // namespace Zarel
