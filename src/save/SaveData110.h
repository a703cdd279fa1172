#pragma once

#include "data/PuzzleDefinition.h"
#include "framework/Ids.h"
#include "platform/save/JsonRecord.h"

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Zarel {

// The bounds of the save's numbers. Play never comes near them, and they lie far enough
// below the int limits that arithmetic on a level, a balance or a count cannot overflow.
// A stored number outside its bound is clamped at load, with one message naming the field.
// The model keeps its numbers within them: past LevelMax every level is played as LevelMax.
inline constexpr int LevelMax = 1'000'000;
inline constexpr int MoneyMax = 1'000'000'000;
inline constexpr int CountMax = 1'000'000; // wrenches, slots, orders, solved boxes, parts

// One build slot: the item being built there and the parts already placed. The item is
// kept as its text, as the file stores it.
struct SlotData {
    std::string itemId;
    std::set<int> parts;

    SlotData() = default;
    SlotData(const ItemId& item, const std::vector<int>& partIndices);

    ItemId GetItemId() const { return ItemId(itemId); }
    // The length of the unbroken run 0, 1, 2, ... in `parts`: the next part to place.
    int FirstPartIndexNotFound() const;

    template <class V> void Reflect(V& v) {
        v("itemId", itemId);
        v("parts", parts, Engine::Between(0, CountMax));
    }
    friend bool operator==(const SlotData&, const SlotData&) = default;
};

// The stored form of a puzzle: which box to open and which part waits inside.
struct PuzzleDefSave {
    std::string box;
    std::string part;

    PuzzleDefSave() = default;
    PuzzleDefSave(const BoxId& boxId, std::string partId)
        : box(boxId.Id()), part(std::move(partId)) {}
    // Implicit, so that a puzzle goes into the backlog as it is.
    PuzzleDefSave(const PuzzleDefinition& puzzle) : PuzzleDefSave(puzzle.box, puzzle.partId) {}

    BoxId GetBoxId() const { return BoxId(box); }
    PuzzleDefinition ToDefinition() const { return {BoxId(box), part}; }
    // A puzzle needs both a box and a part.
    bool IsEmpty() const { return box.empty() || part.empty(); }

    template <class V> void Reflect(V& v) {
        v("box", box);
        v("part", part);
    }
    friend bool operator==(const PuzzleDefSave&, const PuzzleDefSave&) = default;
};

struct RoomDecorationSaveData {
    RoomId room;
    std::vector<int> open{0};
    int current = 0;

    RoomDecorationSaveData() = default;
    explicit RoomDecorationSaveData(RoomId roomId) : room(std::move(roomId)) {}

    template <class V> void Reflect(V& v) {
        v("room", room);
        v("open", open, Engine::Between(0, CountMax));
        v("current", current, Engine::Between(0, CountMax));
    }
    friend bool operator==(const RoomDecorationSaveData&, const RoomDecorationSaveData&) = default;
};

// What the running game's catalogues know, to tell the ids a save names that no longer
// exist (content removed since, or a foreign or damaged file). Each answers for a text.
struct KnownIds {
    std::function<bool(const std::string&)> room;
    std::function<bool(const std::string&)> item;
    std::function<bool(const std::string&)> part;
    std::function<bool(const std::string&)> archetype;
};

// Everything the player has achieved, as it is kept in the save file. The defaults are
// those of a fresh install.
struct SaveData110 {
    static constexpr int TokensMax = 3;

    int level = 1;
    bool sound = true;
    bool haptic = true;
    bool reviewed = false;
    int money = 0;
    int tokens = 0;
    int wrenches = 0;
    bool firstWrenchReceived = false;
    int buildSlotsOpen = 3;
    int orderCount = 0;
    // Keyed by the texts of archetype ids and of order ids.
    std::map<std::string, int> archetypePuzzlesSolved;
    std::map<std::string, int> orderTypeCount;
    std::vector<std::optional<SlotData>> buildSlots;
    std::string freePart;
    std::vector<PuzzleDefSave> backlog;
    // Rooms and items by the texts of their ids, as the file stores them.
    std::vector<std::string> openRooms;
    std::vector<std::string> items;
    std::vector<RoomDecorationSaveData> roomDecorations;
    std::vector<std::string> newItems;
    std::map<int, int> timeChallenges;

    template <class V> void Reflect(V& v) {
        v("level", level, Engine::Between(1, LevelMax));
        v("sound", sound);
        v("haptic", haptic);
        v("reviewed", reviewed);
        v("money", money, Engine::Between(0, MoneyMax));
        v("tokens", tokens, Engine::Between(0, TokensMax));
        v("wrenches", wrenches, Engine::Between(0, CountMax));
        v("firstWrenchReceived", firstWrenchReceived);
        v("buildSlotsOpen", buildSlotsOpen, Engine::Between(0, CountMax));
        v("orderCount", orderCount, Engine::Between(0, CountMax));
        v("archetypePuzzlesSolved", archetypePuzzlesSolved, Engine::Between(0, CountMax));
        v("orderTypeCount", orderTypeCount, Engine::Between(0, CountMax));
        v("buildSlots", buildSlots);
        v("freePart", freePart);
        v("backlog", backlog);
        v("openRooms", openRooms);
        v("items", items);
        v("roomDecorations", roomDecorations);
        v("newItems", newItems);
        v("timeChallenges", timeChallenges);
    }
    friend bool operator==(const SaveData110&, const SaveData110&) = default;

    nlohmann::json ToJson() const;
    // Reads a stored record, mending what it must (see JsonRecord.h) and restoring the
    // record's own rules: rooms, items and new items without repeats, at most one
    // decoration record per named room. Each mend adds one line to `problems`.
    static SaveData110 FromJson(const nlohmann::json& stored, const std::string& path,
                                Engine::ReadProblems& problems);

    // Older builds named the garage "Room_Garage (1)". True when the name was changed.
    bool RenameOldGarage();
    // Drops what the catalogues do not know from openRooms, items, newItems, freePart and
    // the keys of archetypePuzzlesSolved (the build slots are mended by the build area,
    // which knows each item's parts). One line per dropped id, naming the field and the id.
    void DropUnknownIds(const KnownIds& known, const std::string& path,
                        Engine::ReadProblems& problems);

private:
    void RemoveRepeats(const std::string& path, Engine::ReadProblems& problems);
};

} // namespace Zarel
