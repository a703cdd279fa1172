/*
 * Checks how a save record is written to JSON and read back, above all that damaged input is
 * mended instead of refused. Reading starts from the default record, takes over what is usable and
 * appends a text to a list of problems for what is not, so tests compare both the whole record and
 * that list. Tables of cases cover bad fields, the renaming of an old room name and the search for
 * the first missing part.
 */
#include "save/SaveData110.h"

#include "support/CaseName.h"
#include "support/SampleSave.h"

#include <climits>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Zarel {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The second argument is the name that problem texts begin with, as in "SaveData100.money"; the
// expected texts in the table below depend on it.
SaveData110 Read(const json& stored, Engine::ReadProblems& problems) {
    return SaveData110::FromJson(stored, "SaveData100", problems);
}

TEST(SaveData110, FreshInstallStartsOnLevelOneWithSoundVibrationAndThreeSlots) {
    Engine::ReadProblems problems;
    const SaveData110 record = Read(json::object(), problems);
    EXPECT_THAT(problems, IsEmpty());
    // This alone would hold for whatever the defaults are, so the values a new player starts with
    // are also spelled out below.
    EXPECT_EQ(record, SaveData110{});
    EXPECT_EQ(record.level, 1);
    EXPECT_TRUE(record.sound);
    EXPECT_TRUE(record.haptic);
    EXPECT_EQ(record.buildSlotsOpen, 3);
    EXPECT_EQ(record.money, 0);
    EXPECT_EQ(record.tokens, 0);
    EXPECT_EQ(record.wrenches, 0);
}

// A field lost in writing or reading is noticed only if the full save gives it a value other than
// its default, so a new field needs such a value there too.
TEST(SaveData110, RoundTripKeepsEveryField) {
    const SaveData110 record = Testing::FullSave();
    Engine::ReadProblems problems;
    EXPECT_EQ(Read(record.ToJson(), problems), record);
    EXPECT_THAT(problems, IsEmpty());
}

// Pins the stored form itself. The round trip would still succeed if writer and reader changed a
// key together, but saves already on a device would then lose that field.
TEST(SaveData110, IsWrittenWithTheFieldNamesOfTheRecord) {
    const json stored = Testing::FullSave().ToJson();
    EXPECT_EQ(stored["buildSlots"][0], json::parse(R"({"itemId": "Sofa", "parts": [0, 1, 3]})"));
    // An empty slot is written as null rather than left out, so the slots after it keep their
    // positions.
    EXPECT_TRUE(stored["buildSlots"][1].is_null());
    EXPECT_EQ(stored["backlog"][1], json::parse(R"({"box": "LongBox", "part": "Sofa_Part2"})"));
    EXPECT_EQ(stored["roomDecorations"][0],
              json::parse(R"({"room": {"id": "Room_Living"}, "open": [0, 2], "current": 2})"));
    // JSON object keys are texts, so the whole-number keys of this map are written as "0" and "4".
    EXPECT_EQ(stored["timeChallenges"], json::parse(R"({"0": 2, "4": 1})"));
    EXPECT_EQ(stored["archetypePuzzlesSolved"]["Small"], 12);
    EXPECT_EQ(stored["firstWrenchReceived"], true);
}

TEST(SaveData110, MissingFieldsKeepDefaultsAndUnknownOnesAreIgnored) {
    Engine::ReadProblems problems;
    // `seasonPass` is no field of the record. It is passed over without a problem, so a save with
    // additional fields still loads.
    const SaveData110 record =
        Read(json::parse(R"({"money": 40, "seasonPass": {"tier": 3}})"), problems);
    SaveData110 expected;
    expected.money = 40;
    EXPECT_EQ(record, expected);
    EXPECT_THAT(problems, IsEmpty());
}

TEST(SaveData110, DecorationWithoutOpenListStartsWithOptionZero) {
    Engine::ReadProblems problems;
    const SaveData110 record =
        Read(json::parse(R"({"roomDecorations": [{"room": {"id": "R"}}]})"), problems);
    ASSERT_THAT(record.roomDecorations, SizeIs(1));
    // Option zero is open by default, which keeps the default `current` of 0 pointing at an open
    // option.
    EXPECT_THAT(record.roomDecorations[0].open, ElementsAre(0));
    EXPECT_EQ(record.roomDecorations[0].current, 0);
}

// One row of damaged input: what is stored, how the mended record differs from the defaults, and a
// piece of the problem text.
struct BadField {
    const char* name;
    json stored;
    // Applied to a default record, so it sets only what should differ; an empty function means
    // that the result is all defaults.
    std::function<void(SaveData110&)> expect;
    const char* mentions;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
    // instead of the raw contents of the struct.
    friend void PrintTo(const BadField& row, std::ostream* out) { *out << row.name; }
};

class SaveData110BadField : public ::testing::TestWithParam<BadField> {};

TEST_P(SaveData110BadField, IsMendedWithOneProblemAndTheRestKept) {
    const BadField& row = GetParam();
    Engine::ReadProblems problems;
    const SaveData110 record = Read(row.stored, problems);

    SaveData110 expected;
    // Comparing whole records also proves that the damage did not spread to any other field.
    row.expect(expected);
    EXPECT_EQ(record, expected);
    // One problem per field, even if several of its entries are bad; those are counted inside the
    // one text.
    ASSERT_THAT(problems, SizeIs(1));
    EXPECT_THAT(problems.front(), HasSubstr(row.mentions));
}

json Parse(const char* text) {
    return json::parse(text);
}

// Numbers its entries from Item0, so a shorter list is exactly the beginning of a longer one. The
// case with too many entries relies on that.
json ManyItems(std::size_t count) {
    json items = json::array();
    for (std::size_t i = 0; i < count; ++i)
        items.push_back("Item" + std::to_string(i));
    // nlohmann/json turns a braced list of pairs that start with a text into an object, here
    // {"items": [...]}.
    return {{"items", items}};
}

// The rows show a pattern. A single value of the wrong type falls back to its default, while a
// number out of range moves to the nearest limit: tokens 7 becomes 3 and level 0 becomes 1. In
// lists and maps only the bad entries are lost. Several rows also carry a good field, such as
// level 4, to show that it survives.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveData110BadField,
    ::testing::Values(
        BadField{"MoneyAsText", Parse(R"({"money": "500", "level": 4})"),
                 [](SaveData110& r) { r.level = 4; },
                 "SaveData100.money should be a whole number, found a text"},
        BadField{"NegativeCoins", Parse(R"({"money": -20, "level": 4})"),
                 [](SaveData110& r) { r.level = 4; },
                 "SaveData100.money is -20, below 0; set to 0"},
        BadField{"TokensAboveMax", Parse(R"({"tokens": 7})"), [](SaveData110& r) { r.tokens = 3; },
                 "SaveData100.tokens is 7, above 3"},
        BadField{"LevelZero", Parse(R"({"level": 0})"), [](SaveData110&) {},
                 "SaveData100.level is 0, below 1"},
        BadField{"FractionalLevel", Parse(R"({"level": 2.5})"), [](SaveData110&) {},
                 "found a fractional number"},
        BadField{"CoinsBeyondInt", Parse(R"({"money": 99999999999})"),
                 [](SaveData110& r) { r.money = MoneyMax; }, "above 1000000000"},
        BadField{"LevelAtTheIntLimit", Parse(R"({"level": 2147483647})"),
                 [](SaveData110& r) { r.level = LevelMax; },
                 "SaveData100.level is 2147483647, above 1000000; set to 1000000"},
        BadField{"WrenchesAtTheIntLimit", Parse(R"({"wrenches": 2147483647})"),
                 [](SaveData110& r) { r.wrenches = CountMax; },
                 "SaveData100.wrenches is 2147483647, above 1000000; set to 1000000"},
        BadField{"SoundAsNumber", Parse(R"({"sound": 0})"), [](SaveData110&) {},
                 "should be true or false"},
        BadField{"LongText", json{{"freePart", std::string(100000, 'x')}, {"money", 5}},
                 [](SaveData110& r) { r.money = 5; }, "text of 100000 characters"},
        BadField{"ItemsNotAList", Parse(R"({"items": "Chair"})"), [](SaveData110&) {},
                 "should be a list"},
        BadField{"BadItemEntries", Parse(R"({"items": ["Chair", 3, null, "Table"]})"),
                 [](SaveData110& r) {
                     // The number and the null are both dropped and make the two problems; the
                     // texts close up in their order.
                     r.items = {"Chair", "Table"};
                 },
                 "SaveData100.items: 2 problems"},
        BadField{"BadSlotsKeepTheirPlace",
                 Parse(R"({"buildSlots": [{"itemId": "Sofa", "parts": [0, 1]}, 5, null,
                                         {"itemId": "Lamp", "parts": [-1, 2]}]})"),
                 [](SaveData110& r) {
                     // Position matters for slots, so the 5 becomes an empty slot instead of being
                     // removed, and Lamp stays fourth. The stored null is a proper empty slot and
                     // no problem. The second problem is part -1, which is dropped from Lamp while
                     // part 2 stays.
                     r.buildSlots = {SlotData(ItemId("Sofa"), {0, 1}), std::nullopt, std::nullopt,
                                     SlotData(ItemId("Lamp"), {2})};
                 },
                 "SaveData100.buildSlots: 2 problems"},
        BadField{"TimeChallengeKeys", Parse(R"({"timeChallenges": {"2": 1, "x": 2, "3": "won"}})"),
                 [](SaveData110& r) {
                     // "x" is no number as a key and "won" is none as a value, so only the pair 2
                     // and 1 is left.
                     r.timeChallenges = {{2, 1}};
                 },
                 "timeChallenges: 2 problems"},
        BadField{"NegativeSolveCount",
                 Parse(R"({"archetypePuzzlesSolved": {"Small": -4, "Long": 2}})"),
                 [](SaveData110& r) {
                     // Unlike negative money, which is set to 0, a negative count in this map
                     // loses its whole entry.
                     r.archetypePuzzlesSolved = {{"Long", 2}};
                 },
                 "Small is -4"},
        BadField{"RepeatedRooms", Parse(R"({"openRooms": ["A", "B", "A"]})"),
                 [](SaveData110& r) {
                     // The first mention of a room is the one that stays, so the order is
                     // unchanged.
                     r.openRooms = {"A", "B"};
                 },
                 "repeats rooms"},
        BadField{"DecorationsTwiceOrNameless",
                 Parse(R"({"roomDecorations": [{"room": {"id": "A"}, "open": [0, 1], "current": 1},
                                              {"room": {"id": "A"}}, {"room": {"id": ""}}]})"),
                 [](SaveData110& r) {
                     // The first entry for room A wins, with its open options and current choice.
                     // The bare repeat must not reset them, and the entry with an empty id is
                     // dropped.
                     r.roomDecorations = {RoomDecorationSaveData(RoomId("A"))};
                     r.roomDecorations[0].open = {0, 1};
                     r.roomDecorations[0].current = 1;
                 },
                 "same room twice"},
        BadField{"RecordNotAnObject", json("hello"), [](SaveData110&) {},
                 "SaveData100 should be an object"},
        BadField{"TooManyEntries", ManyItems(10005),
                 [](SaveData110& r) {
                     // Items 0 to 9999 stay, and the last five of the 10005 are cut off.
                     r.items = ManyItems(10000)["items"].get<std::vector<std::string>>();
                 },
                 "has 10005 entries; kept the first 10000"}),
    Testing::CaseName());

// A list of open rooms before and after the renaming, with the value that the call should return.
struct GarageCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
    bool renamed;
    friend void PrintTo(const GarageCase& row, std::ostream* out) { *out << row.name; }
};

class OldGarageName : public ::testing::TestWithParam<GarageCase> {};

TEST_P(OldGarageName, IsRenamedWithoutListingTheGarageTwice) {
    SaveData110 record;
    // The list is set directly instead of being read from JSON, so only the renaming is under
    // test.
    record.openRooms = GetParam().before;
    EXPECT_EQ(record.RenameOldGarage(), GetParam().renamed);
    EXPECT_EQ(record.openRooms, GetParam().after);
}

// The old name is taken out wherever it stands and the new one is added at the end, unless it is
// already listed. The result is true whenever the old name was found, even if the list only became
// shorter, and false when nothing changed.
INSTANTIATE_TEST_SUITE_P(
    Cases, OldGarageName,
    ::testing::Values(GarageCase{"AfterAnotherRoom",
                                 {"Room_Living", "Room_Garage (1)"},
                                 {"Room_Living", "Room_Garage"},
                                 true},
                      GarageCase{"FirstMovesToTheEnd",
                                 {"Room_Garage (1)", "Room_Living"},
                                 {"Room_Living", "Room_Garage"},
                                 true},
                      GarageCase{"NewNameAlreadyThere",
                                 {"Room_Garage", "Room_Garage (1)"},
                                 {"Room_Garage"},
                                 true},
                      GarageCase{"NothingOld", {"Room_Living"}, {"Room_Living"}, false}),
    Testing::CaseName());

// Part indices held by a slot, in any order, and the lowest index from zero upwards that is not
// among them.
struct PartsCase {
    const char* name;
    std::vector<int> parts;
    int firstMissing;
    friend void PrintTo(const PartsCase& row, std::ostream* out) { *out << row.name; }
};

class FirstPartIndexNotFound : public ::testing::TestWithParam<PartsCase> {};

TEST_P(FirstPartIndexNotFound, IsTheLengthOfTheRunFromZero) {
    EXPECT_EQ(SlotData(ItemId("Sofa"), GetParam().parts).FirstPartIndexNotFound(),
              GetParam().firstMissing);
}

// For {0, 1, 3} the run from zero is 0, 1, so the answer is 2. Without a zero the run is empty and
// the answer is 0, as for an empty list. {2, 0, 1} gives 3, which shows that the parts need not be
// sorted.
INSTANTIATE_TEST_SUITE_P(Cases, FirstPartIndexNotFound,
                         ::testing::Values(PartsCase{"Empty", {}, 0},
                                           PartsCase{"Gap", {0, 1, 3}, 2},
                                           PartsCase{"NoZero", {1, 2}, 0},
                                           PartsCase{"Full", {2, 0, 1}, 3}),
                         Testing::CaseName());

} // namespace
} // namespace Zarel
