/*
 * Starts the game over a save written beforehand and looks at what happens to the ids in it. One
 * test mixes ids the game has with ids it lacks; the other uses known ids alone and expects no
 * error and no loss. WriteSave must come before StartGame, and the outcome is read from the log,
 * the live save data and the save folder.
 */
#include "support/LevelScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class SavedIdCheckTest : public Test::LevelScene {};

// A save naming content the game does not have (removed since, or a foreign file): each
// unknown id goes with one error naming its field, what the game knows stays, and the
// file as it was is kept aside.
TEST_F(SavedIdCheckTest, UnknownIdsAreDroppedWithOneErrorEachAndTheKnownOnesKept) {
    Zarel::SaveData110 record;
    record.openRooms = {"LivingRoom", "Attic"};
    // Gramophone stands in two lists and must give two errors, one for each field, so the five
    // unknown entries make five errors.
    record.items = {"Gramophone", "Sofa"};
    record.newItems = {"Gramophone"};
    record.freePart = "Gramophone_Horn";
    record.archetypePuzzlesSolved = {{"Compact", 2}, {"Barrel", 4}};
    WriteSave(2, {"Mailer"}, record);
    StartGame();
    EXPECT_THAT(
        log.Errors(),
        UnorderedElementsAre(
            "savegame.json: SaveData100.openRooms names the unknown id \"Attic\"; it is dropped",
            "savegame.json: SaveData100.items names the unknown id \"Gramophone\"; it is dropped",
            "savegame.json: SaveData100.newItems names the unknown id \"Gramophone\"; it is "
            "dropped",
            "savegame.json: SaveData100.freePart names the unknown id \"Gramophone_Horn\"; it is "
            "dropped",
            "savegame.json: SaveData100.archetypePuzzlesSolved names the unknown id \"Barrel\"; "
            "it is dropped"));
    log.Clear();

    const Zarel::SaveData110& saved = Save().Data();
    EXPECT_THAT(saved.openRooms, ElementsAre("LivingRoom"));
    EXPECT_THAT(saved.items, ElementsAre("Sofa"));
    EXPECT_THAT(saved.newItems, IsEmpty());
    EXPECT_EQ(saved.freePart, "");
    // Comparing the whole map shows that Barrel went with its count of 4 while Compact kept its 2.
    EXPECT_EQ(saved.archetypePuzzlesSolved, (std::map<std::string, int>{{"Compact", 2}}));
    // Counts the files whose names start with savegame, other than savegame.json itself; rfind
    // from position 0 is a prefix test. Five dropped ids still leave a single copy.
    int copiesAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        copiesAside += entry.path().filename().string().rfind("savegame", 0) == 0 &&
                       entry.path().filename() != "savegame.json";
    EXPECT_EQ(copiesAside, 1);
}

TEST_F(SavedIdCheckTest, ASaveOfKnownIdsIsLeftAsItIs) {
    Zarel::SaveData110 record;
    record.openRooms = {"LivingRoom"};
    record.items = {"Sofa"};
    record.archetypePuzzlesSolved = {{"Compact", 2}};
    WriteSave(2, {"Mailer"}, record);
    StartGame();
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_THAT(Save().Data().items, ElementsAre("Sofa"));
    EXPECT_EQ(Save().Data().archetypePuzzlesSolved.at("Compact"), 2);
}

} // namespace
