/*
 * Runs StartupCheck::Run with things missing and reads the errors it logs. The tests pass nothing
 * at all, altered tuning with the shipped sounds, or a group with a single sound. None of them
 * adds the scene's managers, so errors about those come along too, and single messages are looked
 * up instead of the whole log.
 */
#include "startup/StartupCheck.h"

#include "support/EngineTest.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using ::testing::Contains;

class StartupCheckTest : public Test::EngineTest {
protected:
    Engine::Component& Root() { return *Make("Main")->transform(); }
};

TEST_F(StartupCheckTest, AnEmptySceneIsOneErrorForEachMissingThing) {
    const int missing = Zarel::StartupCheck::Run(nullptr, nullptr, Root());
    const std::vector<std::string> errors = log.Errors();
    // The result counts the errors logged, so each missing thing adds one to both.
    EXPECT_EQ(missing, static_cast<int>(errors.size()));
    for (const char* expected : {"start-up check: the Variables asset of Main is missing",
                                 "start-up check: the scene's SaveGameManager is missing",
                                 "start-up check: the scene's SimpleLensrigShakeManager is missing",
                                 "start-up check: the scene's CameraSystem is missing",
                                 "start-up check: the sound group of Main is missing"})
        EXPECT_THAT(errors, Contains(expected));
    log.Clear();
}

TEST_F(StartupCheckTest, TheShippedTuningLackingATemplateNamesIt) {
    // A copy, so erasing from it leaves the shipped tuning as it was.
    Engine::Json tuning = *assets.Raw("data/config/Variables");
    // The whole styrofoam group goes, and tapFx with it; from level only boxPack goes.
    tuning.erase("styrofoam");
    tuning["level"].erase("boxPack");
    assets.AddRaw("data/test/Variables", tuning);
    const auto* variables = assets.Get<Zarel::Variables>("data/test/Variables");
    ASSERT_NE(variables, nullptr);
    const auto* sounds = assets.Get<Zarel::AudioSfxGroup>("data/audio/Sfx");
    Zarel::StartupCheck::Run(variables, sounds, Root());
    const std::vector<std::string> errors = log.Errors();
    EXPECT_THAT(errors, Contains("start-up check: Variables' styrofoam.tapFx template is missing"));
    EXPECT_THAT(errors, Contains("start-up check: Variables' level.boxPack template is missing"));
    // The shipped sounds were passed in, so no message may mention a sound, whether the group or
    // one of its entries.
    EXPECT_FALSE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("itemFullFx") != std::string::npos || e.find("sound") != std::string::npos;
    })) << "what is there is not reported";
    log.Clear();
}

TEST_F(StartupCheckTest, ASoundTheGamePlaysMissingFromTheGroupIsNamed) {
    // Fold is the group's only sound, so one run covers both a missing sound and a present one.
    assets.AddRaw(
        "data/test/Group",
        Engine::Json::parse(R"({"type": "AudioSfxGroup", "soundFxs": ["@data/audio/sfx/Fold"]})"));
    Zarel::StartupCheck::Run(nullptr, assets.Get<Zarel::AudioSfxGroup>("data/test/Group"), Root());
    EXPECT_THAT(log.Errors(), Contains("start-up check: the sound \"TapeStart\" is missing"));
    EXPECT_THAT(log.Errors(),
                ::testing::Not(Contains("start-up check: the sound \"Fold\" is missing")));
    log.Clear();
}

} // namespace
