/*
 * Drives a game mode controller over a small object tree with two modes that write their calls to
 * a shared journal. The tests move between modes with GoTo and compare the journal, which shows
 * the order of enter, exit and reset calls, and look at which objects are active. Listeners added
 * through a mode are checked to last only until it exits.
 */
#include "framework/GameModeController.h"
#include "platform/reflect/Reflect.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Shared by the modes and kept between tests, so the fixture empties it, and tests clear it again
// to look at a single switch.
std::vector<std::string> journal;

class ModeA : public Zarel::Base::GameMode {
    ENGINE_TYPE(ModeA)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
    void OnEnter() override {
        journal.push_back(gameObject()->Name() + ".enter");
        // Passing the call on keeps the base class's own work on entry, as the exit hook does for
        // leaving.
        GameMode::OnEnter();
    }
    void OnExit() override {
        journal.push_back(gameObject()->Name() + ".exit");
        GameMode::OnExit();
    }
    void OnReset() override { journal.push_back(gameObject()->Name() + ".reset"); }
    // Subscribes through the mode itself, which ties the listener to the mode's time as the
    // current one.
    void Listen(Engine::Event<>& e, Engine::Action a, bool unique) {
        if (unique)
            AddUniqueAutoEventListener(e, a);
        else
            AddAutoEventListener(e, a);
    }
};
ENGINE_REGISTER_COMPONENT(ModeA)

class ModeB : public ModeA {
    ENGINE_TYPE(ModeB)
};
ENGINE_REGISTER_COMPONENT(ModeB)

class GameModeTest : public Test::EngineTest {
protected:
    GameModeTest() {
        // Has to come before the tree is set up, because the exits logged during set-up are what
        // the first test looks for.
        journal.clear();
        // Each entry in gameModeList names a child object and the component type on it. A is
        // listed before B.
        const Engine::Json tree = Engine::Json::parse(R"({"name": "Modes", "components": [
            {"type": "GameModeController", "gameModeList": ["#A:ModeA", "#B:ModeB"]}],
            "children": [{"name": "A", "components": [{"type": "ModeA"}]},
                         {"name": "B", "components": [{"type": "ModeB"}]}]})");
        Engine::GameObject* root =
            Engine::ObjectTree::Build(tree, runtime.ActiveScene(), nullptr, &assets, "t");
        runtime.Activate(root);
        controller = root->GetComponent<Zarel::Base::GameModeController>();
        a = root->transform()->Find("A")->gameObject()->GetComponent<ModeA>();
        b = root->transform()->Find("B")->gameObject()->GetComponent<ModeB>();
    }
    Zarel::Base::GameModeController* controller;
    ModeA* a;
    ModeB* b;
};

TEST_F(GameModeTest, RegisteredModesStartExitedAndInactive) {
    EXPECT_EQ(journal, (std::vector<std::string>{"A.exit", "B.exit"}));
    EXPECT_FALSE(a->gameObject()->ActiveSelf());
    EXPECT_EQ(controller->CurrentGameMode(), nullptr);
}

TEST_F(GameModeTest, SwitchEntersTheNewModeBeforeLeavingTheOld) {
    controller->GoTo<ModeA>();
    journal.clear();
    controller->GoTo<ModeB>();
    // The new mode is entered while the old one has not yet left, so for a moment both are in use;
    // code in either hook must allow for that.
    EXPECT_EQ(journal, (std::vector<std::string>{"B.enter", "A.exit"}));
    EXPECT_TRUE(b->gameObject()->ActiveSelf());
    EXPECT_FALSE(a->gameObject()->ActiveSelf());
}

TEST_F(GameModeTest, GoingToTheCurrentModeOnlyResetsIt) {
    controller->GoTo<ModeB>();
    journal.clear();
    controller->GoTo<ModeB>();
    EXPECT_EQ(journal, std::vector<std::string>{"B.reset"});
}

TEST_F(GameModeTest, TryGetCurrentMatchesSubclassesAndGetFindsInactiveModes) {
    controller->GoTo<ModeB>();
    ModeA* asA = nullptr;
    EXPECT_TRUE(controller->TryGetCurrentGameMode<ModeA>(asA)) << "ModeB is a ModeA";
    EXPECT_EQ(asA, b);
    // B would match too, being a subclass, but A itself is returned although it was never entered
    // and its object is inactive.
    EXPECT_EQ(controller->GetGameMode<ModeA>(), a);
}

TEST_F(GameModeTest, AutoListenersAreDroppedOnExitAndUniqueOnesSubscribeOnce) {
    controller->GoTo<ModeA>();
    Engine::Event<> event;
    int calls = 0;
    Engine::Action count = [&calls] { ++calls; };
    a->Listen(event, count, false);
    a->Listen(event, count, false);
    // Comes last on purpose: the same action is already subscribed, so this add changes nothing
    // and one invocation makes two calls.
    a->Listen(event, count, true);
    event.Invoke();
    EXPECT_EQ(calls, 2) << "plain adds subscribe twice, the unique add not again";
    controller->GoTo<ModeB>();
    event.Invoke();
    EXPECT_EQ(calls, 2) << "A's listeners went with its exit";
}

} // namespace
