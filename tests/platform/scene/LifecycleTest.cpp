/*
 * Builds small object trees, runs frames over them and compares the exact order of lifecycle
 * callbacks with a written list. Recorder components append to one shared vector, which the
 * fixture empties as each test begins; a test builds and activates a tree, then calls Step once
 * for each frame it wants. The later tests use the same kind of tree to check deferred
 * destruction, copying, reference lookup and what a scene change leaves alive.
 */
#include "platform/reflect/Reflect.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// One list for all recorders, so that the order between objects is kept as well as the order
// within one. It outlives a single test, hence the clearing in the fixture's constructor.
std::vector<std::string> calls;

// Records every lifecycle callback as "<object>.<callback>".
class Recorder : public Engine::Component {
    ENGINE_TYPE(Recorder)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        // The key must match the "partner" entries of the JSON trees below, through which the
        // tests link one recorder to another.
        v("partner", partner);
    }
    Engine::Ref<Recorder> partner;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Reads the owner's name at the time of the call, so the object must still be reachable even
    // from OnDestroy.
    void Note(const char* what) { calls.push_back(gameObject()->Name() + "." + what); }
};
ENGINE_REGISTER_COMPONENT(Recorder)

// Destroys its first child at once when it starts.
class ChildKiller : public Engine::Component {
    ENGINE_TYPE(ChildKiller)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

protected:
    // Needs at least one child, as GetChild(0) is taken without a check. The child goes while
    // starts are still being run, before its own Start has had its turn.
    void Start() override {
        Engine::Runtime::Current().DestroyImmediate(transform()->GetChild(0)->gameObject());
    }
};
ENGINE_REGISTER_COMPONENT(ChildKiller)

class LifecycleTest : public Test::EngineTest {
protected:
    LifecycleTest() { calls.clear(); }

    // Gives A and its child B a Recorder each, every one the partner of the other: "#B:Recorder"
    // names the component on B, and "#" leads back to the root. The tree is complete before
    // Activate is called on it.
    Engine::GameObject* BuildPair() {
        const Engine::Json tree = Engine::Json::parse(R"({
            "name": "A", "components": [{"type": "Recorder", "partner": "#B:Recorder"}],
            "children": [{"name": "B", "components": [{"type": "Recorder", "partner": "#"}]}]})");
        Engine::GameObject* root =
            Engine::ObjectTree::Build(tree, runtime.ActiveScene(), nullptr, &assets, "test");
        runtime.Activate(root);
        return root;
    }
};

TEST_F(LifecycleTest, EveryAwakeOfATreeRunsBeforeAnyStart) {
    BuildPair();
    Step();
    // Awake and OnEnable come as a pair for each object, parent first, while Start and Update each
    // pass over the whole tree: A, A, B, B and then A, B, A, B.
    const std::vector<std::string> expected{"A.Awake", "A.OnEnable", "B.Awake",  "B.OnEnable",
                                            "A.Start", "B.Start",    "A.Update", "B.Update"};
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    Engine::GameObject* root = BuildPair();
    Step();
    calls.clear();
    Engine::GameObject* late = Make("Late");
    // Switched off before the component is added, so that adding it must not wake it.
    late->SetActive(false);
    late->AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty());
    late->SetActive(true);
    Step();
    // Late starts and updates within one frame, but its update comes after those of A and B, which
    // woke earlier.
    const std::vector<std::string> expected{"Late.Awake", "Late.OnEnable", "Late.Start",
                                            "A.Update",   "B.Update",      "Late.Update"};
    EXPECT_EQ(calls, expected);
    (void)root;
}

// A component switched off between its wake and its start takes no part in the
// frame; once switched on, it starts and updates in the place of its waking.
TEST_F(LifecycleTest, AComponentSwitchedOnAfterOthersStartedUpdatesInTheOrderItWoke) {
    Engine::GameObject* root = BuildPair();
    auto* first = root->GetComponent<Recorder>();
    // No frame has run yet, so A is awake but not started when it is switched off.
    first->SetEnabled(false);
    // Two frames let B start and update while A is off, so that A's own start really comes later
    // than B's.
    Step();
    Step();
    calls.clear();
    first->SetEnabled(true);
    Step();
    const std::vector<std::string> expected{"A.OnEnable", "A.Start", "A.Update", "B.Update"};
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, AComponentDestroyedAtOnceByAnotherStartNeverStarts) {
    const Engine::Json tree = Engine::Json::parse(R"({
        "name": "Killer", "components": [{"type": "ChildKiller"}],
        "children": [{"name": "Victim", "components": [{"type": "Recorder"}]}]})");
    Engine::GameObject* root =
        Engine::ObjectTree::Build(tree, runtime.ActiveScene(), nullptr, &assets, "test");
    runtime.Activate(root);
    Step();
    // A second frame shows that the pending start was dropped, not merely put off.
    Step();
    // The victim was woken and enabled along with its tree, so it still gets the matching
    // OnDisable and OnDestroy.
    const std::vector<std::string> expected{"Victim.Awake", "Victim.OnEnable", "Victim.OnDisable",
                                            "Victim.OnDestroy"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(root->transform()->ChildCount(), 0);
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndNullsHandles) {
    Engine::GameObject* root = BuildPair();
    // Handles to the child's component and to the root are both watched, though only the root is
    // handed to Destroy.
    Engine::Ref<Recorder> b =
        root->transform()->GetChild(0)->gameObject()->GetComponent<Recorder>();
    Engine::Ref<Engine::GameObject> rootRef = root;
    Step();
    calls.clear();
    runtime.Destroy(root);
    EXPECT_TRUE(rootRef) << "still there until the frame ends";
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(b);
    EXPECT_EQ(b.Get(), nullptr);
    // The objects still take part in the frame in which they die. OnDisable then runs over the
    // whole tree before the first OnDestroy.
    const std::vector<std::string> expected{"A.Update",    "B.Update",    "A.OnDisable",
                                            "B.OnDisable", "A.OnDestroy", "B.OnDestroy"};
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, DeactivatingCallsOnDisableAndStopsUpdates) {
    Engine::GameObject* root = BuildPair();
    Step();
    calls.clear();
    root->SetActive(false);
    Step();
    const std::vector<std::string> expected{"A.OnDisable", "B.OnDisable"};
    EXPECT_EQ(calls, expected);
    // B was not switched off itself; it is inactive only through its parent.
    EXPECT_FALSE(root->transform()->GetChild(0)->gameObject()->ActiveInHierarchy());
}

TEST_F(LifecycleTest, InstantiateCopiesTheTreeAndRemapsInnerReferences) {
    Engine::GameObject* original = BuildPair();
    Engine::GameObject* copy = Engine::Instantiate(*original);
    Recorder* a = copy->GetComponent<Recorder>();
    Recorder* b = copy->transform()->GetChild(0)->gameObject()->GetComponent<Recorder>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Rules out a copy that merely shares the original's component.
    EXPECT_NE(a, original->GetComponent<Recorder>());
    EXPECT_EQ(a->partner.Get(), b) << "references inside the tree point into the copy";
    EXPECT_EQ(b->partner.Get(), a);
}

TEST_F(LifecycleTest, ReferencesOutsideTheCopiedTreeStayAsTheyWere) {
    Engine::GameObject* original = BuildPair();
    Engine::GameObject* child = original->transform()->GetChild(0)->gameObject();
    // Copies B alone. Its partner A lies outside the copied part and has no counterpart there, so
    // the reference keeps pointing at the original A.
    Engine::GameObject* copy = Engine::Instantiate(*child);
    EXPECT_EQ(copy->GetComponent<Recorder>()->partner.Get(), original->GetComponent<Recorder>());
}

TEST_F(LifecycleTest, MissingReferenceAndUnknownTypeAreLoggedNotFatal) {
    const Engine::Json tree = Engine::Json::parse(R"({"name": "X", "components": [
        {"type": "Recorder", "partner": "#Nowhere"}, {"type": "NoSuchThing"}]})");
    // Both mistakes sit in one tree, and the Recorder must be built in spite of them. The last
    // argument, "broken", comes back as the prefix of the log message, which tells a reader which
    // source to mend.
    Engine::GameObject* root =
        Engine::ObjectTree::Build(tree, runtime.ActiveScene(), nullptr, &assets, "broken");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<Recorder>()->partner.Get(), nullptr);
    EXPECT_TRUE(log.Contains("broken: X/missing reference #Nowhere"));
    EXPECT_TRUE(log.Contains("unknown component type \"NoSuchThing\""));
}

TEST_F(LifecycleTest, PersistentObjectsSurviveASceneChange) {
    Engine::GameObject* keep = Make("Keep");
    Engine::Ref<Engine::GameObject> keepRef = keep;
    // Held only as a Ref, because the scene change destroys the object and a plain pointer would
    // be left dangling.
    Engine::Ref<Engine::GameObject> dropRef = Make("Drop");
    runtime.MarkPersistent(keep);
    runtime.CreateScene("Next");
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(dropRef);
}

} // namespace
