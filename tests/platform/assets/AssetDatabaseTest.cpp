/*
 * Checks how the asset database loads, refuses, shares and links assets, and how a background
 * scene load waits for permission. Most tests register JSON under a path in the fixture's
 * database, ask for it by that path and compare the error log. The file limits need real files, so
 * that test writes them to a temporary folder and opens a second database on it. The log is shared
 * within a test, so it is cleared before each case whose errors are compared.
 */
#include "framework/Values.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

namespace {

using AssetDatabaseTest = Test::EngineTest;

TEST_F(AssetDatabaseTest, BrokenOrMissingAssetsAreLoggedWithTheirPathAndAnswerNone) {
    assets.AddRaw("data/test/wrongType", Engine::Json::parse(R"({"type": "NoSuchAsset"})"));
    assets.AddRaw("data/test/badField",
                  Engine::Json::parse(R"({"type": "IntValue", "value": "seven"})"));
    struct Case {
        const char* path;
        const char* expectedError;
    };
    // A path that climbs out or starts at the root gets its own message instead of "missing
    // asset", so it is turned away as a path and not merely not found.
    const Case cases[] = {
        {"data/test/absent", "missing asset: data/test/absent"},
        {"data/test/wrongType", "data/test/wrongType: unknown asset type \"NoSuchAsset\""},
        {"../outside", "asset path is not allowed: ../outside"},
        {"/etc/passwd", "asset path is not allowed: /etc/passwd"},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(assets.FindAsset(c.path), nullptr) << c.path;
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.expectedError}) << c.path;
    }
    log.Clear();
    // An unreadable field is milder than an unknown type: the error is logged, but the object
    // exists and the value keeps its default of 0.
    auto* badField = assets.Get<Zarel::Base::IntValue>("data/test/badField");
    ASSERT_NE(badField, nullptr) << "a bad field keeps its default, the asset still loads";
    EXPECT_EQ(badField->Value(), 0);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"data/test/badField: value: expected a number"});
}

TEST_F(AssetDatabaseTest, FilesBeyondTheLoadersLimitsAreRefusedWithOneError) {
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder / "data");
    // One hundred nested arrays inside the outer object, well past the limit of 64 levels.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    struct Case {
        const char* name;
        std::string content;
        const char* expectedError;
    };
    // The huge file is one byte over 4 * 1024 * 1024 = 4194304. It holds only spaces and would
    // otherwise be reported as empty, so the size has to be tested before the content. A type that
    // is not a string is read as an empty name, hence the "" in the last message.
    const Case cases[] = {
        {"deep", R"({"type": "IntValue", "x": )" + deep + "}",
         "asset is nested more than 64 levels deep: data/deep"},
        {"huge", std::string(Engine::AssetDatabase::MaxFileBytes + 1, ' '),
         "asset file 4194305 bytes, more than the 4194304 a data file may hold: data/huge"},
        {"array", "[1, 2]", "asset is not a JSON object: data/array"},
        {"empty", "  \n", "asset is empty: data/empty"},
        {"broken", R"({"type": )", "asset is not valid JSON: data/broken"},
        {"numberType", R"({"type": 0})", "data/numberType: unknown asset type \"\""},
    };
    Engine::AssetDatabase files(folder.Path());
    for (const Case& c : cases) {
        // The file carries the .json ending, while the asset path used to ask for it and shown in
        // the errors does not.
        folder.Write(std::string("data/") + c.name + ".json", c.content);
        log.Clear();
        EXPECT_EQ(files.FindAsset(std::string("data/") + c.name), nullptr) << c.name;
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.expectedError}) << c.name;
    }
}

TEST_F(AssetDatabaseTest, AssetsReferToEachOtherAndAreSharedNotCopied) {
    assets.AddRaw("data/test/one", Engine::Json::parse(R"({"type": "IntValue", "value": 1})"));
    auto* first = assets.Get<Zarel::Base::IntValue>("data/test/one");
    // The same pointer comes back, so a change made through one reference is seen by every other
    // holder.
    EXPECT_EQ(assets.Get<Zarel::Base::IntValue>("data/test/one"), first);
    EXPECT_EQ(first->Name(), "one");
}

// A template can stand for one of its objects: a reference reaches inside it, and a
// node copies that object alone.
TEST_F(AssetDatabaseTest, ReferencesReachObjectsInsideATemplate) {
    assets.AddRaw("prefabs/test/Chair", Engine::Json::parse(R"({"name": "Chair", "children": [
        {"name": "Seat", "children": [{"name": "Cushion", "components": [{"type": "BoxCollider"}]}]}]})"));
    assets.AddRaw("prefabs/test/Room", Engine::Json::parse(R"({"name": "Room", "children": [
        {"prefab": "@prefabs/test/Chair#Seat", "transform": {"p": [1, 0, 0]}}]})"));
    // In a reference the part after # walks down the children by name, separated by slashes, and a
    // colon at the end selects a component of the object reached.
    auto* cushion =
        dynamic_cast<Engine::GameObject*>(assets.Resolve("@prefabs/test/Chair#Seat/Cushion"));
    ASSERT_NE(cushion, nullptr);
    EXPECT_EQ(cushion->Name(), "Cushion");
    EXPECT_NE(dynamic_cast<Engine::Component*>(
                  assets.Resolve("@prefabs/test/Chair#Seat/Cushion:BoxCollider")),
              nullptr);
    // A child that does not exist answers null without logging, as the empty error log at the end
    // confirms.
    EXPECT_EQ(assets.Resolve("@prefabs/test/Chair#NoSuchChild"), nullptr);
    Engine::GameObject* room = assets.Template("prefabs/test/Room");
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->transform()->ChildCount(), 1);
    Engine::Transform* seat = room->transform()->GetChild(0);
    // The copy starts at Seat: the Chair around it is left out, while the Cushion below it comes
    // along. The position is the one written on the referring node.
    EXPECT_EQ(seat->gameObject()->Name(), "Seat");
    EXPECT_EQ(seat->LocalPosition(), Engine::Vector3(1, 0, 0));
    EXPECT_NE(seat->Find("Cushion"), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AssetDatabaseTest, ScenesLoadInTheBackgroundAndWaitForActivation) {
    auto load = runtime.Scenes().LoadSceneAsync("Loading");
    // Has to be set before the first step, or the scene could activate as soon as it is loaded.
    load->SetAllowSceneActivation(false);
    Step(10);
    // Loading stops at 0.9 however many frames pass; the last tenth stands for the activation,
    // which takes a single step once allowed.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    load->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(runtime.ActiveScene().Name(), "Loading");
}

} // namespace
