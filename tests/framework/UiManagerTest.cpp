/*
 * Checks how the UI manager creates, shows and finds panels and overlays from a list of templates.
 * The fixture registers two prefabs and a collection that refers to them, then wakes a canvas
 * whose manager points at that collection. A panel is requested by its C++ class, which the
 * manager matches against the listed templates and builds on first use. A second fixture covers
 * faulty lists, and the last test covers the button listener used by sub panels.
 */
#include "framework/UiManager.h"

#include "platform/audio/Audio.h"
#include "platform/reflect/Reflect.h"
#include "support/EngineTest.h"
#include "ui/ZarelButton.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

// Has no template in the fixture's list, so it serves as the class that cannot be shown and as the
// base class in the panel queries.
class TestPanel : public Zarel::Base::BasePanel {
    ENGINE_TYPE(TestPanel)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
};
ENGINE_REGISTER_COMPONENT(TestPanel)

class SpecialPanel : public TestPanel {
    // Derives from TestPanel so that a query by exact class can be told from one by base class.
    ENGINE_TYPE(SpecialPanel)
};
ENGINE_REGISTER_COMPONENT(SpecialPanel)

class HelpOverlay : public Zarel::Base::BasePanel {
    ENGINE_TYPE(HelpOverlay)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
};
ENGINE_REGISTER_COMPONENT(HelpOverlay)

class UiManagerTest : public Test::EngineTest {
protected:
    // The assets are added before the canvas is built, because its manager refers to the
    // collection and the collection to the prefabs.
    UiManagerTest() {
        assets.AddRaw("prefabs/test/Special",
                      Engine::Json::parse(
                          R"({"name": "Special", "components": [{"type": "SpecialPanel"}]})"));
        assets.AddRaw(
            "prefabs/test/Help",
            Engine::Json::parse(R"({"name": "Help", "components": [{"type": "HelpOverlay"}]})"));
        // A reference names the asset path after the @ and, after the colon, the component wanted
        // from it.
        assets.AddRaw(
            "data/test/ui",
            Engine::Json::parse(
                R"({"type": "UiElementsCollection", "panels": ["@prefabs/test/Special:SpecialPanel", "@prefabs/test/Help:HelpOverlay"]})"));
        const Engine::Json tree = Engine::Json::parse(R"({"name": "Canvas", "components": [
            {"type": "Canvas"}, {"type": "UiManager", "uiElements": "@data/test/ui"}]})");
        runtime.Activate(
            Engine::ObjectTree::Build(tree, runtime.ActiveScene(), nullptr, &assets, "t"));
        // Read only after Activate, when the manager's object is awake.
        ui = Zarel::Base::UiManager::Instance();
    }
    Zarel::Base::UiManager* ui = nullptr;
};

TEST_F(UiManagerTest, OverlaysAreCreatedOnceAndOnlyOnDemand) {
    // GetOverlay only looks up what exists; it is ShowOverlay that creates.
    EXPECT_EQ(ui->GetOverlay<HelpOverlay>(), nullptr);
    HelpOverlay* first = ui->ShowOverlay<HelpOverlay>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ui->ShowOverlay<HelpOverlay>(), first);
    // A single child shows that the second call reused the overlay and that no object was made for
    // the listed SpecialPanel.
    EXPECT_EQ(ui->transform()->ChildCount(), 1);
    ui->HideOverlay<HelpOverlay>();
    EXPECT_NE(ui->GetOverlay<HelpOverlay>(), nullptr);
    EXPECT_FALSE(ui->IsOverlayActive<HelpOverlay>()) << "created but hidden";
}

TEST_F(UiManagerTest, TheMainPanelGoesBehindOverlays) {
    ui->ShowOverlay<HelpOverlay>();
    SpecialPanel* panel = ui->ShowPanel<SpecialPanel>();
    ASSERT_NE(panel, nullptr);
    // The overlay was created first, so a panel simply appended would get index 1 and lie in front
    // of it.
    EXPECT_EQ(panel->transform()->GetSiblingIndex(), 0);
}

TEST_F(UiManagerTest, CurrentPanelQueriesTellExactClassFromBaseClass) {
    ui->ShowPanel<SpecialPanel>();
    TestPanel* asBase = nullptr;
    // The current panel is a SpecialPanel: TryGetCurrentPanel wants the exact class and refuses
    // the base, while GetCurrentPanelAs accepts it.
    EXPECT_FALSE(ui->TryGetCurrentPanel<TestPanel>(asBase));
    EXPECT_NE(ui->GetCurrentPanelAs<TestPanel>(), nullptr);
    SpecialPanel* exact = nullptr;
    EXPECT_TRUE(ui->TryGetCurrentPanel<SpecialPanel>(exact));
}

TEST_F(UiManagerTest, AMissingTemplateIsLoggedAndGivesNone) {
    // The listed SpecialPanel derives from TestPanel, yet it does not stand in for it: templates
    // are matched by exact class.
    EXPECT_EQ(ui->ShowOverlay<TestPanel>(), nullptr);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Panel of type TestPanel does not exist in list"});
}

TEST_F(UiManagerTest, APanelTemplateIsBuiltWhenItsPanelIsFirstShown) {
    // Index 0 is SpecialPanel and index 1 HelpOverlay, the order written in the collection.
    const auto& panels = assets.Get<Zarel::Base::UiElementsCollection>("data/test/ui")->panels;
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_FALSE(panels[0].IsLoaded());
    EXPECT_FALSE(panels[1].IsLoaded());
    ui->ShowOverlay<HelpOverlay>();
    // Showing one overlay must load its own template only and leave the other as it was.
    EXPECT_FALSE(panels[0].IsLoaded());
    EXPECT_TRUE(panels[1].IsLoaded());
}

// Kept apart from UiManagerTest, whose constructor would already have registered its own list and
// woken a manager before this test could supply a faulty one.
class UiManagerListTest : public Test::EngineTest {};

// Two templates of one class or one that is not there are reported when the interface
// wakes, as when every template was built then; the first of a class keeps it.
TEST_F(UiManagerListTest, APanelClassListedTwiceAndAMissingTemplateAreReportedAtOnce) {
    for (const char* name : {"Help", "Help2"})
        assets.AddRaw(std::string("prefabs/test/") + name,
                      {{"name", name}, {"components", {{{"type", "HelpOverlay"}}}}});
    assets.AddRaw("data/test/ui", Engine::Json::parse(R"({"type": "UiElementsCollection",
        "panels": ["@prefabs/test/Help:HelpOverlay", "@prefabs/test/Gone:TestPanel",
                   "@prefabs/test/Help2:HelpOverlay"]})"));
    const Engine::Json tree = Engine::Json::parse(R"({"name": "Canvas", "components": [
        {"type": "Canvas"}, {"type": "UiManager", "uiElements": "@data/test/ui"}]})");
    runtime.Activate(Engine::ObjectTree::Build(tree, runtime.ActiveScene(), nullptr, &assets, "t"));
    // The absent prefab leads to two messages, one naming the reference and one from the manager,
    // and the repeated class to a third that names the later template. ElementsAre also fixes
    // their order and allows no further error.
    EXPECT_THAT(log.Errors(),
                ::testing::ElementsAre(
                    ::testing::HasSubstr("missing reference @prefabs/test/Gone:TestPanel"),
                    "UiManager: a panel template is missing",
                    "UiManager: two panel templates of one class: Help2"));
    log.Clear();
    HelpOverlay* help = Zarel::Base::UiManager::Instance()->ShowOverlay<HelpOverlay>();
    ASSERT_NE(help, nullptr);
    // Both templates hold the same class, so only the object's name shows that the first one
    // listed was used.
    EXPECT_EQ(help->gameObject()->Name(), "Help");
}

TEST_F(UiManagerTest, SetListenerLeavesOnlyTheLastCallbackAndTheTapSound) {
    assets.AddRaw("data/test/Tap", Engine::Json::parse(R"({"type": "AudioSfx"})"));
    const Engine::Json tree = Engine::Json::parse(R"({"name": "Btn", "components": [
        {"type": "UiButton"}, {"type": "ZarelButton", "tapSfx": "@data/test/Tap"}]})");
    Engine::GameObject* go =
        Engine::ObjectTree::Build(tree, runtime.ActiveScene(), nullptr, &assets, "t");
    runtime.Activate(go);
    auto* button = go->GetComponent<Zarel::Base::ZarelButton>();
    int first = 0, second = 0;
    Zarel::Base::SubPanelBase::SetListener(button, [&] { ++first; });
    // The second call replaces the callback of the first but must leave the button's own tap sound
    // connected.
    Zarel::Base::SubPanelBase::SetListener(button, [&] { ++second; });
    // Empties the record of played sounds, so that only the click below is counted.
    Engine::Audio::ClearRecord();
    button->Button()->Click();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ASSERT_EQ(Engine::Audio::Played().size(), 1u);
    EXPECT_EQ(Engine::Audio::Played()[0].name, "Tap");
}

} // namespace
