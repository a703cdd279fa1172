/*
 * Converts the save record to and from JSON and restores the rules a loaded record must keep.
 * FromJson fills a fresh record and then removes repeats, so its callers get lists already free of
 * duplicates. DropUnknownIds and RenameOldGarage are separate steps on a record already read, the
 * first because it needs the catalogues' answers, passed in as functions. Repeats and unknown ids
 * each add a line to the caller's problem list, while the rename reports through its return value.
 */
#include "save/SaveData110.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace Zarel {
namespace {

const std::string OldGarageName = "Room_Garage (1)";
const std::string GarageName = "Room_Garage";

// Keeps the first of every repeated text; true when something was removed.
bool KeepFirstOfEach(std::vector<std::string>& texts) {
    std::unordered_set<std::string> seen;
    // insert reports false for a text already in the set, so the list a, b, a becomes a, b. The
    // texts that stay keep their order.
    const auto repeated = std::remove_if(texts.begin(), texts.end(), [&](const std::string& text) {
        return !seen.insert(text).second;
    });
    const bool removed = repeated != texts.end();
    texts.erase(repeated, texts.end());
    return removed;
}

// The game finds a room's decoration by name and never stores one without a name.
bool KeepFirstDecorationOfEachRoom(std::vector<RoomDecorationSaveData>& decorations) {
    std::unordered_set<std::string> seen;
    const auto dropped =
        std::remove_if(decorations.begin(), decorations.end(), [&](const auto& record) {
            // The empty test comes first, so records without a room all go and never enter the
            // set.
            return record.room.IsEmpty() || !seen.insert(record.room.Id()).second;
        });
    const bool removed = dropped != decorations.end();
    decorations.erase(dropped, decorations.end());
    return removed;
}

void DropUnknown(std::vector<std::string>& ids,
                 const std::function<bool(const std::string&)>& knows, const std::string& field,
                 Engine::ReadProblems& problems) {
    // The message is built inside the predicate because the id is gone once the erase has
    // finished.
    std::erase_if(ids, [&](const std::string& id) {
        if (knows(id)) return false;
        problems.push_back(field + " names the unknown id \"" + id + "\"; it is dropped");
        return true;
    });
}

} // namespace

SlotData::SlotData(const ItemId& item, const std::vector<int>& partIndices)
    : itemId(item.Id()), parts(partIndices.begin(), partIndices.end()) {}

int SlotData::FirstPartIndexNotFound() const {
    // Parts 0, 1 and 3 give 2, since the gap ends the run; an empty set gives 0.
    int next = 0;
    while (parts.contains(next))
        ++next;
    return next;
}

nlohmann::json SaveData110::ToJson() const {
    nlohmann::json stored;
    Engine::WriteStored(*this, stored);
    return stored;
}

SaveData110 SaveData110::FromJson(const nlohmann::json& stored, const std::string& path,
                                  Engine::ReadProblems& problems) {
    SaveData110 record;
    Engine::ReadStored(stored, record, path, problems);
    record.RemoveRepeats(path, problems);
    return record;
}

void SaveData110::RemoveRepeats(const std::string& path, Engine::ReadProblems& problems) {
    if (KeepFirstOfEach(openRooms))
        problems.push_back(path + ".openRooms repeats rooms; kept each once");
    if (KeepFirstOfEach(items)) problems.push_back(path + ".items repeats items; kept each once");
    if (KeepFirstOfEach(newItems))
        problems.push_back(path + ".newItems repeats items; kept each once");
    if (KeepFirstDecorationOfEachRoom(roomDecorations))
        problems.push_back(path + ".roomDecorations holds records without a room or for the same "
                                  "room twice; kept the first of each room");
}

void SaveData110::DropUnknownIds(const KnownIds& known, const std::string& path,
                                 Engine::ReadProblems& problems) {
    // An unset function means that catalogue cannot be asked, so its ids stay untouched rather
    // than all counting as unknown.
    if (known.room) DropUnknown(openRooms, known.room, path + ".openRooms", problems);
    if (known.item) {
        DropUnknown(items, known.item, path + ".items", problems);
        DropUnknown(newItems, known.item, path + ".newItems", problems);
    }
    // An empty freePart means no part is free, which is not an unknown id.
    if (known.part && !freePart.empty() && !known.part(freePart)) {
        problems.push_back(path + ".freePart names the unknown id \"" + freePart +
                           "\"; it is dropped");
        freePart.clear();
    }
    if (!known.archetype) return;
    std::erase_if(archetypePuzzlesSolved, [&](const auto& entry) {
        if (known.archetype(entry.first)) return false;
        problems.push_back(path + ".archetypePuzzlesSolved names the unknown id \"" + entry.first +
                           "\"; it is dropped");
        return true;
    });
}

// The garage was renamed by appending the new name and dropping the old one. Appending
// only when the new name is absent keeps a save that already has both from listing the
// garage twice.
bool SaveData110::RenameOldGarage() {
    const auto old = std::find(openRooms.begin(), openRooms.end(), OldGarageName);
    if (old == openRooms.end()) return false;
    // One erase is enough after FromJson, which leaves each room once. With only the old name
    // present, the garage moves to the end of the list.
    openRooms.erase(old);
    if (std::find(openRooms.begin(), openRooms.end(), GarageName) == openRooms.end())
        openRooms.push_back(GarageName);
    return true;
}

} // namespace Zarel
