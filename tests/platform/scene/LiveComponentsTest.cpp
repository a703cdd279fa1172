/*
 * Puts small trees of probe components through enabling, moving, destroying, unloading and
 * copying, and checks which of them the runtime counts as live and in what order. After each
 * change a test calls Live, which reads the runtime's list and an independent search, and returns
 * names to compare with a list written by hand. Since the names come out parent before child and
 * sibling by sibling, the order in which a test makes its objects decides what it must expect.
 */
#include "platform/reflect/Reflect.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Carries no data, as the tests ask only where it is found. It is left open to derivation so that
// LiveListProbeChild can show how a search by base type behaves.
class LiveListProbe : public Engine::Component {
    ENGINE_TYPE(LiveListProbe)
};
ENGINE_REGISTER_COMPONENT(LiveListProbe)

class LiveListProbeChild final : public LiveListProbe {
    ENGINE_TYPE(LiveListProbeChild)
};
ENGINE_REGISTER_COMPONENT(LiveListProbeChild)

// The live list is checked against the scene walk it stands in for, and against the
// names the walk should meet, after every change to the scene.
class LiveComponentsTest : public Test::EngineTest {
protected:
    // Gives each test a loaded scene to fill; loading the same name again later still unloads this
    // one.
    LiveComponentsTest() { runtime.Scenes().LoadScene("Loading"); }

    // Returns the names from the live list, not from the walk, so the caller's comparison tests
    // the list itself. A disagreement is recorded as a failure without stopping the test.
    template <class T> std::vector<std::string> Live() {
        std::vector<std::string> names;
        for (const T* c : runtime.LiveObjectsOfType<T>())
            names.push_back(c->gameObject()->Name());
        std::vector<std::string> walked;
        for (const T* c : runtime.FindObjectsOfType<T>())
            walked.push_back(c->gameObject()->Name());
        EXPECT_EQ(names, walked) << "the live list and the scene walk disagree";
        return names;
    }

    template <class T = LiveListProbe>
    Engine::GameObject* WithProbe(const char* name, Engine::GameObject* parent = nullptr) {
        // Without a parent the object becomes the last root; with one it becomes the last child.
        Engine::GameObject* go = Make(name, parent ? parent->transform() : nullptr);
        go->AddComponent<T>();
        return go;
    }

    using Names = std::vector<std::string>;
};

TEST_F(LiveComponentsTest, DisablingAndEnablingKeepsTheWalkOrder) {
    Engine::GameObject* a = WithProbe("A");
    Engine::GameObject* b = WithProbe("B", a);
    // C has the derived type, yet it is expected in every list of the base type while it is
    // active.
    WithProbe<LiveListProbeChild>("C", a);
    EXPECT_EQ(Live<LiveListProbe>(), (Names{"A", "B", "C"}));

    // Only the component is switched off here; B's object stays active.
    b->GetComponent<LiveListProbe>()->SetEnabled(false);
    EXPECT_EQ(Live<LiveListProbe>(), (Names{"A", "C"}));
    b->GetComponent<LiveListProbe>()->SetEnabled(true);
    EXPECT_EQ(Live<LiveListProbe>(), (Names{"A", "B", "C"})) << "back in its place, not last";

    a->SetActive(false);
    EXPECT_EQ(Live<LiveListProbe>(), Names{}) << "an inactive parent hides its children";
    a->SetActive(true);
    EXPECT_EQ(Live<LiveListProbe>(), (Names{"A", "B", "C"}));
    EXPECT_EQ(Live<LiveListProbeChild>(), Names{"C"}) << "a base type finds no derived one";
}

TEST_F(LiveComponentsTest, MovingBetweenParentsFollowsTheHierarchy) {
    Engine::GameObject* a = WithProbe("A");
    Engine::GameObject* hidden = Make("Hidden");
    hidden->SetActive(false);
    Engine::GameObject* b = WithProbe("B", a);
    WithProbe("C");
    EXPECT_EQ(Live<LiveListProbe>(), (Names{"A", "B", "C"}));

    b->transform()->SetParent(hidden->transform());
    EXPECT_EQ(Live<LiveListProbe>(), (Names{"A", "C"})) << "under an inactive parent";
    // Hidden has no probe of its own, but as a root it stands between A and C, and that gives B
    // its place: A, B, C.
    hidden->SetActive(true);
    EXPECT_EQ(Live<LiveListProbe>(), (Names{"A", "B", "C"}));
    b->transform()->SetParent(nullptr);
    EXPECT_EQ(Live<LiveListProbe>(), (Names{"A", "C", "B"})) << "a new root comes last";

    WithProbe("X", a);
    // B joins behind X as the last child of A, and so still comes before the root C.
    b->transform()->SetParent(a->transform());
    EXPECT_EQ(Live<LiveListProbe>(), (Names{"A", "X", "B", "C"}));
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(Live<LiveListProbe>(), (Names{"A", "B", "X", "C"}));
}

TEST_F(LiveComponentsTest, DestroyedComponentsLeaveAtTheEndOfTheFrame) {
    Engine::GameObject* a = WithProbe("A");
    Engine::GameObject* b = WithProbe("B", a);
    WithProbe("C", b);
    WithProbe("D");
    // C is a child of B and goes with it; D is a root and stays.
    runtime.Destroy(b);
    EXPECT_EQ(Live<LiveListProbe>(), (Names{"A", "B", "C", "D"})) << "until the frame ends";
    Step();
    EXPECT_EQ(Live<LiveListProbe>(), (Names{"A", "D"}));
    // Removes the component alone. The object A remains and can still take E as a child below.
    runtime.DestroyImmediate(a->GetComponent<LiveListProbe>());
    EXPECT_EQ(Live<LiveListProbe>(), Names{"D"});
    WithProbe("E", a);
    // A has no probe any more but is still the first root, so E beneath it comes before D.
    EXPECT_EQ(Live<LiveListProbe>(), (Names{"E", "D"})) << "a new one joins in its place";
}

TEST_F(LiveComponentsTest, UnloadingASceneLeavesOnlyPersistentObjects) {
    WithProbe("Scenery");
    Engine::GameObject* kept = WithProbe("Kept");
    runtime.MarkPersistent(kept);
    // Extra is not marked itself; it outlives the scene because its parent does.
    WithProbe<LiveListProbeChild>("Extra", kept);
    const std::size_t before = runtime.LiveComponentCount();
    ASSERT_EQ(Live<LiveListProbe>().size(), 3u);

    runtime.Scenes().LoadScene("Loading");
    EXPECT_EQ(Live<LiveListProbe>(), (Names{"Kept", "Extra"}));
    EXPECT_EQ(Live<LiveListProbeChild>(), Names{"Extra"});
    EXPECT_LT(runtime.LiveComponentCount(), before) << "the unloaded scene's components left";
}

TEST_F(LiveComponentsTest, AnInstantiatedCopyIsLiveAtOnce) {
    Engine::GameObject* original = WithProbe("Original");
    // No frame is run between the copy and the check, so the copy must be listed by the time
    // Instantiate returns.
    Engine::GameObject* copy = Engine::Instantiate(*original);
    EXPECT_EQ(Live<LiveListProbe>().size(), 2u) << "an instantiated copy is live at once";
    runtime.Destroy(copy);
    Step();
    EXPECT_EQ(Live<LiveListProbe>(), Names{"Original"});
}

} // namespace
