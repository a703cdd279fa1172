/*
 * Checks how a batch of part names becomes a list of puzzles, each pairing a part with a box. The
 * fixture registers a fixed set of boxes and builds generators over them with chosen start boxes
 * and single boxes. The tests then move the save on, by levels played or boxes solved, and compare
 * the boxes that come out. Two random sources take part: the one passed in with the batch and the
 * shared Engine::Random, whose draws are counted from a seed. The closing tests cover the puzzle
 * record and its saved form.
 */
#include "box/PuzzleGenerator.h"

#include "save/SaveData110.h"
#include "support/BoxCatalogueFixture.h"

#include <gmock/gmock.h>
#include <set>

namespace {

using Testing::BoxNode;
using ::testing::ElementsAre;
using Testing::Json;

std::vector<std::string> BoxesOf(const std::vector<Zarel::PuzzleDefinition>& puzzles) {
    std::vector<std::string> boxes;
    for (const Zarel::PuzzleDefinition& p : puzzles)
        boxes.push_back(p.box.Id());
    return boxes;
}

// Start boxes S1..S4; Chairs: A, B, C; Pair: P1, P2 (P2 excluded when asked); Gift is
// the single box.
class PuzzleGeneratorTest : public Testing::BoxCatalogueTest {
protected:
    // Part names are given only on A and P1, yet they lead to the whole archetype: ChairBack can
    // land in B and ChairLeg in C.
    PuzzleGeneratorTest() {
        for (const char* start : {"S1", "S2", "S3", "S4"})
            AddBox(BoxNode(start, "Starters"));
        AddBox(BoxNode("A", "Chairs", {"ChairSeat", "ChairBack", "ChairLeg"}));
        AddBox(BoxNode("B", "Chairs"));
        AddBox(BoxNode("C", "Chairs"));
        AddBox(BoxNode("P1", "Pair", {"PairOne", "PairTwo"}));
        AddBox(BoxNode("P2", "Pair"));
        AddBox(BoxNode("Gift"));
    }

    // The name goes into both asset paths, which keeps two generators in one test apart, as with
    // Plain and Single below.
    Zarel::PuzzleGenerator& Generator(const std::vector<std::string>& startBoxes,
                                      const Json& singleBoxes, bool excludeP2 = false,
                                      const std::string& name = "Generator") {
        MakeCatalogue({{"smallBoxes", {"S1", "S2", "S3", "S4", "A", "P1"}},
                       {"mediumBoxes", {"B", "C", "P2"}},
                       {"excludeFromRandom", excludeP2 ? Json{"P2"} : Json::array()},
                       {"singleBoxDB", singleBoxes}},
                      name + "Boxes");
        assets.AddRaw("data/test/" + name, {{"type", "PuzzleGenerator"},
                                            {"startBoxes", Refs(startBoxes)},
                                            {"boxDb", "@data/test/" + name + "Boxes"}});
        return *assets.Get<Zarel::PuzzleGenerator>("data/test/" + name);
    }
    // The box list is empty and 1000 lies far above any level these tests play to, so no single
    // box gets in the way.
    static Json NoSingleBoxes() { return SingleBoxes({1000}, 1000, {}); }

    // Only moves forward: a target at or below the current level does nothing.
    void PlayToLevel(int level) {
        while (Save().Level() < level)
            Save().OnLevelDone();
    }
    std::vector<Zarel::PuzzleDefinition> Make(Zarel::PuzzleGenerator& generator,
                                              const std::vector<std::string>& parts) {
        return generator.GetPuzzleDefinitions(parts, random);
    }

    Engine::SystemRandom random{11};
};

TEST_F(PuzzleGeneratorTest, TheFirstLevelsTakeTheStartBoxesWhateverTheParts) {
    Zarel::PuzzleGenerator& generator = Generator({"S1", "S2", "S3", "S4"}, NoSingleBoxes());
    const std::vector<std::string> parts{"PairOne", "ChairSeat", "PairTwo"};
    const auto level1 = Make(generator, parts);
    EXPECT_THAT(BoxesOf(level1), ElementsAre("S1", "S2", "S3"));
    EXPECT_EQ(level1[0].partId, "PairOne");
    // The start box follows from the level plus the place in the batch. At level 2 the three parts
    // stand for levels 2, 3 and 4 and take S2 to S4; at level 3 the third part stands for level 5,
    // past the four start boxes, and goes to its archetype instead.
    PlayToLevel(2);
    EXPECT_THAT(BoxesOf(Make(generator, parts)), ElementsAre("S2", "S3", "S4"));
    PlayToLevel(3);
    // The first part sat in a start box, so it counted for that box's archetype: the
    // third part is the first of its own archetype in the batch.
    EXPECT_THAT(BoxesOf(Make(generator, parts)), ElementsAre("S3", "S4", "P1"));
}

// Parts of one archetype in one batch take its boxes one after another.
TEST_F(PuzzleGeneratorTest, OneArchetypeInOneBatchTakesConsecutiveBoxes) {
    Zarel::PuzzleGenerator& generator = Generator({}, NoSingleBoxes());
    EXPECT_THAT(BoxesOf(Make(generator, {"ChairSeat", "ChairBack", "ChairLeg"})),
                ElementsAre("A", "B", "C"));
    // One solved box moves the start of Chairs from A to B. The Pair part in between has its own
    // count, so ChairBack still takes C, the next after B.
    Solve("Chairs", 1);
    EXPECT_THAT(BoxesOf(Make(generator, {"ChairSeat", "PairOne", "ChairBack"})),
                ElementsAre("B", "P1", "C"));
}

TEST_F(PuzzleGeneratorTest, ABatchRedrawsARepeatedBoxWhileThereIsAnother) {
    Zarel::PuzzleGenerator& generator = Generator({}, NoSingleBoxes());
    // With both Pair boxes solved no next one is left in order, so the box is drawn at random. Two
    // draws often differ by luck alone, which is why twenty batches are tried.
    Solve("Pair", 2);
    for (int batch = 0; batch < 20; ++batch) {
        const auto boxes = BoxesOf(Make(generator, {"PairOne", "PairTwo"}));
        EXPECT_NE(boxes[0], boxes[1]) << "batch " << batch;
    }
}

// Eleven draws for the second part, each with the shared fallback draw first.
TEST_F(PuzzleGeneratorTest, WithOneEligibleBoxTheRepeatStaysAfterTenRedraws) {
    Zarel::PuzzleGenerator& generator = Generator({}, NoSingleBoxes(), true);
    Solve("Pair", 2);
    constexpr std::uint32_t seed = 3;
    // Seeded after the setup and right before the batch, so that the count below covers the
    // batch's draws alone.
    Engine::Random::InitState(seed);
    EXPECT_THAT(BoxesOf(Make(generator, {"PairOne", "PairTwo"})), ElementsAre("P1", "P1"));
    // One draw for the first part, one for the second, then ten redraws that all give P1 again: 12
    // in total.
    EXPECT_EQ(SharedDrawsSince(seed), 1 + 1 + Zarel::PuzzleGenerator::MaxRedraws);
}

// The box is drawn for the single-box level as for any other, so that the seeded draws
// of the whole batch stay the same; then the single box takes its place.
TEST_F(PuzzleGeneratorTest, ASingleBoxLevelReplacesTheBoxDrawnForIt) {
    // Solving all the boxes of both archetypes makes every part of the batch depend on a random
    // draw.
    Solve("Pair", 2);
    Solve("Chairs", 3);
    // At level 6 the second part of the batch stands for level 7, the level listed for Gift, so
    // only that place changes.
    PlayToLevel(6);
    const std::vector<std::string> parts{"PairOne", "ChairSeat", "PairTwo"};
    // Equal seeds make the two runs comparable: if both batches used the source equally, the next
    // value from each is the same.
    Engine::SystemRandom plain(21), withSingle(21);
    const auto without =
        Generator({}, NoSingleBoxes(), false, "Plain").GetPuzzleDefinitions(parts, plain);
    const auto with = Generator({}, SingleBoxes({7}, 10, {"Gift"}), false, "Single")
                          .GetPuzzleDefinitions(parts, withSingle);
    EXPECT_EQ(with[1].box.Id(), "Gift");
    EXPECT_EQ(with[1].partId, "ChairSeat");
    EXPECT_EQ(with[0].box, without[0].box);
    EXPECT_EQ(plain.NextDouble(), withSingle.NextDouble())
        << "the draw for the single-box level still happened";
}

TEST_F(PuzzleGeneratorTest, NoPartsMakeNoPuzzles) {
    EXPECT_TRUE(Make(Generator({"S1"}, NoSingleBoxes()), {}).empty());
}

// ---- The puzzle record --------------------------------------------------------------

TEST(PuzzleDefinitionTest, ReadsAsBoxAndPartAndIsEmptyWithoutEither) {
    EXPECT_EQ(Zarel::PuzzleDefinition(Zarel::BoxId("BoxA"), "Lamp_1").ToString(), "BoxA: Lamp_1");
    EXPECT_FALSE(Zarel::PuzzleDefinition(Zarel::BoxId("BoxA"), "Lamp_1").IsEmpty());
    EXPECT_TRUE(Zarel::PuzzleDefinition(Zarel::BoxId(), "Lamp_1").IsEmpty());
    EXPECT_TRUE(Zarel::PuzzleDefinition(Zarel::BoxId("BoxA"), "").IsEmpty());
    EXPECT_TRUE(Zarel::PuzzleDefinition().IsEmpty());
}

TEST(PuzzleDefinitionTest, TheSavedFormKeepsBothTextsBothWays) {
    const Zarel::PuzzleDefinition puzzle(Zarel::BoxId("BoxA"), "Lamp_1");
    const Zarel::PuzzleDefSave saved(puzzle);
    EXPECT_EQ(saved.box, "BoxA");
    EXPECT_EQ(saved.part, "Lamp_1");
    EXPECT_EQ(saved.ToDefinition(), puzzle);
    Zarel::SaveGameModel model;
    model.EnqueuePartToBacklog(puzzle);
    Zarel::PuzzleDefSave first;
    ASSERT_TRUE(model.TryDequeuePartFromBacklog(first));
    EXPECT_EQ(first.ToDefinition(), puzzle);
}

} // namespace
