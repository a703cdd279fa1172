/*
 * Walks the shipped value folder and proves that each entry there names a known class and loads as
 * it. A map ties class names to typed loaders built by the fixture; the test reads each file as
 * plain text, looks for those names, and runs the loader of each one found. A class missing from
 * the map makes its files fail, so a new kind of value needs a row there.
 */
#include "box/BoxPartEvent.h"
#include "box/BoxSideEvent.h"
#include "box/ChallengeValue.h"
#include "building/ItemBuildSlotEvent.h"
#include "flow/GameStateValue.h"
#include "framework/Values.h"
#include "house/RoomEvent.h"
#include "items/ItemEvent.h"
#include "presentation/TapTutorialEvent.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace {

class ValueAssetsContentTest : public Test::EngineTest {
protected:
    // The returned function captures the fixture, so it may only be called while the test object
    // lives.
    template <class T> std::function<bool(const std::string&)> Loads() {
        return [this](const std::string& path) { return assets.Get<T>(path) != nullptr; };
    }
};

// Every shared value and channel the screens and the game's objects name loads as its
// class, and none is left without one.
TEST_F(ValueAssetsContentTest, EveryValueAssetLoadsAsItsClass) {
    const std::map<std::string, std::function<bool(const std::string&)>> byClass{
        {"BoolValue", Loads<Zarel::Base::BoolValue>()},
        {"IntValue", Loads<Zarel::Base::IntValue>()},
        {"FloatValue", Loads<Zarel::Base::FloatValue>()},
        {"QuaternionValue", Loads<Zarel::Base::QuaternionValue>()},
        {"PositionAndRotationValue", Loads<Zarel::Base::PositionAndRotationValue>()},
        {"GameStateValue", Loads<Zarel::GameStateValue>()},
        {"BoxPartEvent", Loads<Zarel::BoxPartEvent>()},
        {"BoxSideEvent", Loads<Zarel::BoxSideEvent>()},
        {"ItemEvent", Loads<Zarel::ItemEvent>()},
        {"ItemBuildSlotEvent", Loads<Zarel::ItemBuildSlotEvent>()},
        {"RoomEvent", Loads<Zarel::RoomEvent>()},
        {"TapTutorialEvent", Loads<Zarel::TapTutorialEvent>()},
        {"ChallengeValue", Loads<Zarel::ChallengeValue>()}};
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assets.Root() / "data/values")) {
        // Asset paths carry no extension, so the stem is what gets appended to the folder for
        // loading.
        const std::string name = entry.path().stem().string();
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
        bool known = false;
        for (const auto& [className, load] : byClass) {
            // The quotes make the name match as a whole JSON string, not as part of a longer one.
            if (text.find('"' + className + '"') == std::string::npos) continue;
            known = true;
            EXPECT_TRUE(load("data/values/" + name)) << name;
        }
        EXPECT_TRUE(known) << name;
        ++count;
    }
    // An empty folder would otherwise pass without checking anything.
    EXPECT_GT(count, 0);
    EXPECT_TRUE(log.Errors().empty());
}

} // namespace
