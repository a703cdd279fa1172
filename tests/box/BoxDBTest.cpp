/*
 * Builds small box catalogues from templates made in the test and checks which box, archetype or
 * single box they answer with. Templates are added first, then the catalogue is made from lists
 * that refer to them, and the answers are compared by box name. Many tests run twice, once with
 * boxes built at Init and once from summaries; the summarise flag that selects this must be set
 * before the catalogue is made. Random picks are made repeatable by reseeding the shared
 * generator, and the captured log is cleared where just the messages of one call count. The later
 * tests cover faulty templates and summaries, then the levels that play a single box.
 */
#include "box/BoxDB.h"

#include "support/BoxCatalogueFixture.h"
#include "support/CaseName.h"

#include <gmock/gmock.h>
#include <set>

namespace {

using Testing::BoxNode;
using Testing::Json;

// Chairs: A (small), B (medium), C (big), A excluded from random; Tables: T; Solo: S
// (excluded, so no box is left for random); Plain carries no archetype.
class BoxDBTest : public Testing::BoxCatalogueTest {
protected:
    // The order of the size lists fixes the indexes the tests rely on: A 0, Plain 1, T 2, B 3, C
    // 4, S 5. The part Shared sits in both A and T to show which archetype keeps it, and the two
    // single boxes stand in no size list.
    Zarel::BoxDB& Standard() {
        AddBox(BoxNode("A", "Chairs", {"ChairSeat", "Shared"}));
        AddBox(BoxNode("B", "Chairs", {"ChairBack"}));
        AddBox(BoxNode("C", "Chairs"));
        AddBox(BoxNode("T", "Tables", {"TableTop", "Shared"}));
        AddBox(BoxNode("S", "Solo", {"SoloPart"}));
        AddBox(BoxNode("Plain"));
        AddBox(BoxNode("Single1", "Gift"));
        AddBox(BoxNode("Single2"));
        return MakeCatalogue(
            {{"smallBoxes", {"A", "Plain"}},
             {"mediumBoxes", {"T", "B"}},
             {"bigBoxes", {"C", "S"}},
             {"longBoxes", Json::array()},
             {"flatBoxes", Json::array()},
             {"excludeFromRandom", {"A", "S"}},
             {"singleBoxDB",
              SingleBoxes({5, 12, 20}, 10, {"Single1", "Single2", "Single1", "Single2"})}});
    }

    // Passed to GetBoxFab, and separate from the shared Engine::Random stream that the tests
    // reseed. The fixed seed makes each run draw the same boxes.
    Engine::SystemRandom random{7};
};

// Every answer is the same whether the catalogue builds its boxes at Init or answers from
// the boxes' summaries and builds only those it hands out.
struct Mode {
    std::string name;
    bool summarised;
};

class BoxDBModes : public BoxDBTest, public ::testing::WithParamInterface<Mode> {
protected:
    // The flag belongs to the base fixture, so it is assigned here, before a test body can make
    // its catalogue.
    BoxDBModes() { summarise = GetParam().summarised; }
};

// The last argument names the cases; GoogleTest needs those names to be unique within the suite
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Catalogues, BoxDBModes,
                         ::testing::Values(Mode{"BuiltAtInit", false}, Mode{"FromSummaries", true}),
                         Testing::CaseName());

TEST_P(BoxDBModes, InitIndexesArchetypesInSizeOrderAndGivesEveryTemplateItsId) {
    Zarel::BoxDB& catalogue = Standard();
    std::vector<std::string> reuse;
    for (const auto& box : catalogue.ReuseBoxes())
        reuse.push_back(box->Id());
    // Small, medium and big lists are joined in that order, each keeping its own.
    EXPECT_THAT(reuse, ::testing::ElementsAre("A", "Plain", "T", "B", "C", "S"));
    std::vector<std::string> archetypes;
    for (const auto& [id, boxes] : catalogue.ArchetypeToBoxes())
        archetypes.push_back(id.Id());
    // An archetype takes its place from its first box: Chairs from A, Tables from T, Solo from S.
    // Plain adds none.
    EXPECT_THAT(archetypes, ::testing::ElementsAre("Chairs", "Tables", "Solo"))
        << "single boxes are not indexed";
    // Six reusable boxes and four single entries; Single1 and Single2 are listed twice and counted
    // twice.
    EXPECT_EQ(catalogue.AllBoxes().size(), 10u) << "the reusable boxes, then every single box";
    EXPECT_EQ(catalogue.GetArchetypeId("ChairBack"), Zarel::ArchetypeId("Chairs"));
    // A comes before T, and the first box to name a part decides its archetype.
    EXPECT_EQ(catalogue.GetArchetypeId("Shared"), Zarel::ArchetypeId("Chairs"))
        << "the small box's archetype keeps it";
    EXPECT_TRUE(catalogue.IsInArcheType("TableTop"));
    EXPECT_FALSE(catalogue.IsInArcheType("Lamp"));
}

// The archetype hands out its boxes in order as puzzles of it are solved; the offset
// counts the parts of the same archetype earlier in one batch.
TEST_P(BoxDBModes, TheProgressionGivesTheNextBoxThenARandomOneThatIsNotExcluded) {
    Zarel::BoxDB& catalogue = Standard();
    const Zarel::ArchetypeId chairs("Chairs");
    // One solved puzzle plus the offset gives the index into A, B, C: 1 + 0 is B and 1 + 1 is C.
    // An offset of 2 gives 3, past the end, so the draw is random.
    Solve("Chairs", 1);
    EXPECT_EQ(NameOf(catalogue.GetBoxFab(chairs, 0, random)), "B");
    EXPECT_EQ(NameOf(catalogue.GetBoxFab(chairs, 1, random)), "C");
    std::set<std::string> drawn;
    // Forty draws from the same generator are plenty for both remaining boxes to appear, while the
    // excluded A must stay away.
    for (int i = 0; i < 40; ++i)
        drawn.insert(NameOf(catalogue.GetBoxFab(chairs, 2, random)));
    EXPECT_EQ(drawn, (std::set<std::string>{"B", "C"}));
}

TEST_P(BoxDBModes, EveryCallDrawsARandomReusableBoxFirstAndAnUnknownArchetypeGetsIt) {
    Zarel::BoxDB& catalogue = Standard();
    constexpr std::uint32_t seed = 99;
    Engine::Random::InitState(seed);
    // With nothing solved the index is 0, which gives A although it is excluded: the exclusion
    // governs random draws, not the progression.
    EXPECT_EQ(NameOf(catalogue.GetBoxFab(Zarel::ArchetypeId("Chairs"), 0, random)), "A");
    // Anyone who makes the fallback draw conditional shifts the shared random sequence for
    // whatever draws after it, and this count would drop to 0.
    EXPECT_EQ(SharedDrawsSince(seed), 1)
        << "the fallback was drawn though the progression answered";

    Engine::Random::InitState(seed);
    // Repeats the catalogue's own draw by hand: the same seed and the same range over the six
    // reusable boxes, indexes 0 to 5. The seed is set again before each call so that each starts
    // from the same point.
    const std::string expected = NameOf(catalogue.ReuseBoxes()[Engine::Random::Range(0, 6)].Get());
    Engine::Random::InitState(seed);
    EXPECT_EQ(NameOf(catalogue.GetBoxFab(Zarel::ArchetypeId("Nobody"), 0, random)), expected);
    Engine::Random::InitState(seed);
    // An empty archetype id takes the same path as an unknown one.
    EXPECT_EQ(NameOf(catalogue.GetBoxFab(Zarel::ArchetypeId(), 0, random)), expected);
}

// Authoring keeps a random box in every archetype; when one has none, the box drawn
// first stands in, with an error naming the archetype.
TEST_P(BoxDBModes, AnArchetypeWithEveryBoxExcludedFallsBackToTheBoxDrawnFirst) {
    Zarel::BoxDB& catalogue = Standard();
    constexpr std::uint32_t seed = 5;
    Engine::Random::InitState(seed);
    const std::string expected = NameOf(catalogue.ReuseBoxes()[Engine::Random::Range(0, 6)].Get());
    Engine::Random::InitState(seed);
    // Drops earlier messages, so that the check below sees just what this one call reports.
    log.Clear();
    // Solo has one box, so offset 1 is past its end and asks for a random one. S is excluded,
    // which leaves nothing to draw from; offset 0 would not reach this case.
    EXPECT_EQ(NameOf(catalogue.GetBoxFab(Zarel::ArchetypeId("Solo"), 1, random)), expected);
    EXPECT_THAT(log.Errors(), ::testing::ElementsAre(
                                  ::testing::HasSubstr("every box of archetype Solo is excluded")));
}

TEST_P(BoxDBModes, APartWithoutArchetypeGetsARandomOne) {
    Zarel::BoxDB& catalogue = Standard();
    std::set<std::string> chosen;
    // A new seed for each try gives thirty different starting points, and the outcome is the same
    // on each run. Gift must not turn up, because single boxes are not indexed.
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        Engine::Random::InitState(seed);
        chosen.insert(catalogue.GetArchetypeId("Lamp").Id());
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"Chairs", "Tables", "Solo"}));
}

TEST_P(BoxDBModes, ABoxIdFindsSingleBoxesTooAndAnUnknownOneIsLogged) {
    Zarel::BoxDB& catalogue = Standard();
    EXPECT_EQ(NameOf(catalogue.GetBoxFab(Zarel::BoxId("Single2"))), "Single2");
    EXPECT_EQ(NameOf(catalogue.GetBoxFab(Zarel::BoxId("T"))), "T");
    log.Clear();
    const Zarel::Box* stand = catalogue.GetBoxFab(Zarel::BoxId("Gone"));
    EXPECT_THAT(log.Warnings(), ::testing::ElementsAre("No box found with id: Gone"));
    ASSERT_NE(stand, nullptr);
    const auto& reuse = catalogue.ReuseBoxes();
    EXPECT_TRUE(std::any_of(reuse.begin(), reuse.end(),
                            [stand](const auto& b) { return b.Get() == stand; }));
}

TEST_P(BoxDBModes, AMissingTemplateIsReportedAtLoadingAndLeftOut) {
    // Just A gets a template, so the list's second reference leads nowhere. That gives two errors
    // in order, the first for the reference and the second for the entry the catalogue drops.
    AddBox(BoxNode("A", "Chairs", {"ChairSeat"}));
    Zarel::BoxDB& catalogue = MakeCatalogue({{"smallBoxes", {"A", "Gone"}}});
    EXPECT_THAT(log.Errors(),
                ::testing::ElementsAre(::testing::HasSubstr("missing reference @prefabs/test/Gone"),
                                       ::testing::HasSubstr("a box template of a size list is "
                                                            "missing; it is left out")));
    // The missing entry must not stay behind as an empty place, since random draws index into this
    // list.
    ASSERT_EQ(catalogue.ReuseBoxes().size(), 1u);
    EXPECT_EQ(NameOf(catalogue.GetBoxFab(Zarel::ArchetypeId("Chairs"), 0, random)), "A");
}

TEST_F(BoxDBTest, FromSummariesOnlyTheBoxesHandedOutAreBuilt) {
    summarise = true;
    Zarel::BoxDB& catalogue = Standard();
    EXPECT_TRUE(catalogue.IsSummarised());
    // These two questions come before the first check of built boxes, to show that summaries alone
    // answer them. Gift belongs to a single box, so it is known here although it is not in the
    // archetype index.
    EXPECT_EQ(catalogue.GetArchetypeId("ChairBack"), Zarel::ArchetypeId("Chairs"));
    EXPECT_TRUE(catalogue.HasArchetype(Zarel::ArchetypeId("Gift")));
    // Lists the references whose box has been loaded so far; asking must not load them.
    const auto built = [&] {
        std::vector<std::string> names;
        for (const auto& box : catalogue.AllBoxes())
            if (box.IsLoaded()) names.push_back(box.Reference());
        return names;
    };
    EXPECT_THAT(built(), ::testing::IsEmpty());
    EXPECT_EQ(NameOf(catalogue.GetBoxFab(Zarel::BoxId("T"))), "T");
    EXPECT_THAT(built(), ::testing::ElementsAre("@prefabs/test/T"));
    EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
}

// The box generator writes both, so a disagreement is an authoring fault: reported when
// the box is built, while the catalogue keeps answering from the summary.
TEST_F(BoxDBTest, ABoxThatDisagreesWithItsSummaryIsReportedWhenItIsBuilt) {
    AddBox(BoxNode("A", "Chairs", {"ChairSeat"}));
    AddBox(BoxNode("B", "Chairs", {"ChairBack"}));
    // Starts from summaries that match the templates and then spoils one field in each: the
    // archetype of A and the parts of B.
    Json summaries = Summaries();
    summaries["@prefabs/test/A"]["archetype"] = "Tables";
    summaries["@prefabs/test/B"]["parts"] = {"ChairArm"};
    // Written as a raw asset so that the altered summaries are the ones used, which is why Init is
    // called by hand below.
    assets.AddRaw("data/test/Summarised",
                  {{"type", "BoxDB"}, {"smallBoxes", Refs({"A", "B"})}, {"summaries", summaries}});
    auto* catalogue = assets.Get<Zarel::BoxDB>("data/test/Summarised");
    catalogue->Init();
    // ChairArm appears just in the altered summary of B, so this answer can come from nowhere
    // else, and the log stays empty because no box is built yet.
    EXPECT_EQ(catalogue->GetArchetypeId("ChairArm"), Zarel::ArchetypeId("Chairs"));
    EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
    catalogue->GetBoxFab(Zarel::BoxId("A"));
    catalogue->GetBoxFab(Zarel::BoxId("B"));
    // A is built already, so asking again must not report it a second time.
    catalogue->GetBoxFab(Zarel::BoxId("A"));
    EXPECT_THAT(
        log.Errors(),
        ::testing::ElementsAre(
            ::testing::HasSubstr("@prefabs/test/A is box \"A\" of archetype \"Chairs\", "
                                 "its summary says \"A\" of \"Tables\""),
            ::testing::HasSubstr("the parts of @prefabs/test/B differ from its summary's")));
}

TEST_F(BoxDBTest, FromSummariesABrokenTemplateIsReportedWhenItIsFirstNeeded) {
    summarise = true;
    AddBox(BoxNode("A", "Chairs", {"ChairSeat"}));
    AddBox(BoxNode("Broken", "Chairs", {"ChairBack"}));
    // Replaces the template after its summary was recorded. The catalogue therefore still knows
    // the box and its id, but building it fails.
    assets.AddRaw("prefabs/test/Broken", Json::array());
    Zarel::BoxDB& catalogue = MakeCatalogue({{"smallBoxes", {"A", "Broken"}}});
    EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
    catalogue.GetBoxFab(Zarel::BoxId("Broken"));
    EXPECT_THAT(log.Errors(), ::testing::ElementsAre(::testing::HasSubstr("prefabs/test/Broken")));
    // Once the build has failed, the id is treated like one that matches no box.
    EXPECT_THAT(log.Warnings(), ::testing::ElementsAre("No box found with id: Broken"));
}

// ---- Single-box levels ---------------------------------------------------------------

struct SingleCase {
    std::string name;
    int level;
    // Holds "none" where no box is expected, which is the name NameOf gives for a null pointer.
    std::string box;
};

class SingleBoxLevels : public BoxDBTest, public ::testing::WithParamInterface<SingleCase> {};

// Levels 5, 12, 20, then every 10th: 30 and 40, while boxes last (four of them).
TEST_P(SingleBoxLevels, ListedLevelsThenEveryIntervalWhileBoxesLast) {
    Zarel::BoxDB& catalogue = Standard();
    // Starts as null, so a level without a single box must leave or set it so to come out as
    // "none".
    Zarel::Box* box = nullptr;
    const bool found = catalogue.TryGetSingleBox(GetParam().level, box);
    EXPECT_EQ(NameOf(box), GetParam().box);
    EXPECT_EQ(found, GetParam().box != "none");
    EXPECT_EQ(catalogue.UseSingleBox(GetParam().level), found);
}

// Levels 5, 12, 20 and 30 take the four boxes in turn. Level 25 is half an interval past 20, and
// 40 would need a fifth box.
INSTANTIATE_TEST_SUITE_P(
    Levels, SingleBoxLevels,
    ::testing::Values(SingleCase{"BeforeTheFirst", 4, "none"}, SingleCase{"First", 5, "Single1"},
                      SingleCase{"BetweenListed", 7, "none"}, SingleCase{"Second", 12, "Single2"},
                      SingleCase{"Last", 20, "Single1"}, SingleCase{"HalfAnInterval", 25, "none"},
                      SingleCase{"OneIntervalOn", 30, "Single2"},
                      SingleCase{"PastTheLastBox", 40, "none"}, SingleCase{"LevelZero", 0, "none"}),
    Testing::CaseName());

struct BrokenCase {
    std::string name;
    std::vector<int> levels;
    int interval;
    int level;
    // Whether the level still plays a single box in spite of the fault.
    bool found;
};

class BrokenSingleBoxes : public Testing::BoxCatalogueTest,
                          public ::testing::WithParamInterface<BrokenCase> {};

// No levels or no positive interval: the listed levels still play their boxes, nothing
// after them does, and the catalogue says so once.
TEST_P(BrokenSingleBoxes, KeepTheListedLevelsAndReportTheFault) {
    AddBox(BoxNode("Single1"));
    // Gives the catalogue a reusable box, so that the single-box list is its one fault.
    AddBox(BoxNode("R", "Chairs"));
    const BrokenCase& c = GetParam();
    // Two boxes stand against at most one listed level, so a box is left over for a later level
    // and a refusal there comes from the interval or the missing list, not from running out.
    Zarel::BoxDB& catalogue =
        MakeCatalogue({{"smallBoxes", {"R"}},
                       {"singleBoxDB", SingleBoxes(c.levels, c.interval, {"Single1", "Single1"})}});
    // Checked before any level is asked for, so the report has to come from making the catalogue.
    EXPECT_THAT(log.Errors(),
                ::testing::ElementsAre(::testing::HasSubstr("single boxes need a list of levels")));
    EXPECT_EQ(catalogue.UseSingleBox(c.level), c.found);
}

// Level 6 is exactly 3 past the listed level 3, so a test for multiples alone would accept the
// interval -3. With no levels there is no last one to count from, and level 5 is refused although
// the interval is 5.
INSTANTIATE_TEST_SUITE_P(Lists, BrokenSingleBoxes,
                         ::testing::Values(BrokenCase{"ZeroIntervalListedLevel", {3}, 0, 3, true},
                                           BrokenCase{"ZeroIntervalLater", {3}, 0, 6, false},
                                           BrokenCase{"NegativeInterval", {3}, -3, 6, false},
                                           BrokenCase{"NoLevels", {}, 5, 5, false}),
                         Testing::CaseName());

} // namespace
