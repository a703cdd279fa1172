/*
 * Checks which instance a singleton keeps when there is one, none or several. An instance
 * registers itself when it wakes, or is found by a lookup that comes earlier; later ones are
 * destroyed without running OnAwake. The tests tell the cases apart by the OnAwake counter, the
 * logged errors and the objects left after a step.
 */
#include "framework/Singleton.h"

#include "platform/reflect/Reflect.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace {

class Service : public Zarel::Base::Singleton<Service> {
    ENGINE_TYPE(Service)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }
    // Stays 0 on a duplicate and reaches 1 on the instance that was kept.
    int awakened = 0;

protected:
    void OnAwake() override { ++awakened; }
};
ENGINE_REGISTER_COMPONENT(Service)

class Asker : public Engine::Component {
    ENGINE_TYPE(Asker)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

protected:
    // The result is dropped because only the side effects of an early lookup matter: the choice of
    // an instance and the errors logged.
    void Awake() override { (void)Service::Instance(); }
};
ENGINE_REGISTER_COMPONENT(Asker)

using SingletonTest = Test::EngineTest;

TEST_F(SingletonTest, FirstInstanceWinsAndSurvivesSceneLoads) {
    Service* first = Make("First")->AddComponent<Service>();
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
    Engine::Ref<Engine::GameObject> second = Make("Second");
    Service* duplicate = second->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(first->awakened, 1);
    EXPECT_EQ(duplicate->awakened, 0) << "a duplicate never runs OnAwake";
    // The duplicate goes away during this step, so its counter has to be read before.
    Step();
    EXPECT_FALSE(second) << "the duplicate's object is destroyed";
    runtime.CreateScene("Next");
    EXPECT_EQ(Service::Instance(), first);
}

TEST_F(SingletonTest, LookupWithoutInstanceLogsAndAnswersNone) {
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Can't find any instance of singleton"});
}

TEST_F(SingletonTest, LookupFindingThreeInstancesLogsFourErrors) {
    // The asker wakes first, before any of the three services registered itself.
    const Engine::Json tree =
        Engine::Json::parse(R"({"name": "Root", "components": [{"type": "Asker"}],
        "children": [{"name": "S1", "components": [{"type": "Service"}]},
                     {"name": "S2", "components": [{"type": "Service"}]},
                     {"name": "S3", "components": [{"type": "Service"}]}]})");
    Engine::GameObject* root =
        Engine::ObjectTree::Build(tree, runtime.ActiveScene(), nullptr, &assets, "test");
    runtime.Activate(root);
    // One headline and one numbered line for each instance found, in the order of the children.
    const std::vector<std::string> expected{
        "There are more than one instances of singleton: ", "1: S1", "2: S2", "3: S3"};
    EXPECT_EQ(log.Errors(), expected);
    Service* winner = root->transform()->GetChild(0)->gameObject()->GetComponent<Service>();
    EXPECT_EQ(Service::Instance(), winner);
    EXPECT_EQ(winner->awakened, 1) << "its own Awake finds it registered and runs OnAwake";
    Step();
    // The step has removed the other two objects, S2 and S3.
    EXPECT_EQ(runtime.FindObjectsOfType<Service>().size(), 1u);
}

} // namespace
