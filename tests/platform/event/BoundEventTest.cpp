/*
 * Checks events that store each call as a target component and a method name, and find the method
 * through reflection when invoked. Two listener types register their methods by name, Calling
 * builds an event from pairs of target and name, and the tests invoke it and read what the
 * listeners recorded. A call that cannot run, because its method is unknown or its target
 * destroyed, must not stop the others.
 */
#include "platform/event/BoundEvent.h"

#include "platform/reflect/Reflect.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

class Listener : public Engine::Component {
    ENGINE_TYPE(Listener)
public:
    void Heard(int value) { heard.push_back(value); }
    void Poked() { ++pokes; }

    std::vector<int> heard;
    int pokes = 0;
};
// These registrations make the methods reachable by the names that the tests pass as strings.
ENGINE_REGISTER_COMPONENT(Listener)
ENGINE_METHOD(Listener, Heard)
ENGINE_METHOD(Listener, Poked)

// A listener of another type with a method of the same name: a call must find the
// method of its own target's type.
class OtherListener final : public Engine::Component {
    ENGINE_TYPE(OtherListener)
public:
    // Stores the negated value, so the record shows which type's method actually ran.
    void Heard(int value) { heard.push_back(-value); }

    std::vector<int> heard;
};
ENGINE_REGISTER_COMPONENT(OtherListener)
ENGINE_METHOD(OtherListener, Heard)

class BoundEventTest : public Test::EngineTest {
protected:
    BoundEventTest() { runtime.Scenes().LoadScene("Loading"); }

    template <class T> T* Add(const char* name) { return Make(name)->AddComponent<T>(); }

    // An event with the calls (target, method) in this order.
    static Engine::BoundEvent<int>
    Calling(std::initializer_list<std::pair<Engine::Component*, const char*>> calls) {
        Engine::BoundEvent<int> event;
        // Targets are held as plain components, which lets one event mix listeners of different
        // types.
        for (const auto& [target, method] : calls)
            event.AddPersistent(target, method);
        return event;
    }
};

TEST_F(BoundEventTest, EachCallReachesItsOwnTargetsMethodOnEveryInvocation) {
    auto* first = Add<Listener>("First");
    auto* other = Add<OtherListener>("Other");
    Engine::BoundEvent<int> event = Calling({{first, "Heard"}, {other, "Heard"}, {first, "Poked"}});
    for (int value : {1, 2, 3})
        event.Invoke(value);
    EXPECT_EQ(first->heard, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(other->heard, (std::vector<int>{-1, -2, -3}));
    EXPECT_EQ(first->pokes, 3) << "a method without arguments takes the event too";

    // A call added after the first invocations is found as well.
    auto* late = Add<Listener>("Late");
    event.AddPersistent(late, "Heard");
    event.Invoke(4);
    EXPECT_EQ(late->heard, std::vector<int>{4});
    EXPECT_EQ(first->heard.back(), 4);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(BoundEventTest, AnUnknownMethodIsReportedOnceForAllCopiesAndTheOtherCallsStillRun) {
    auto* listener = Add<Listener>("Listener");
    const Engine::BoundEvent<int> event = Calling({{listener, "Missing"}, {listener, "Heard"}});
    // A copy, as each instance of a template holds, shares what the calls found.
    const Engine::BoundEvent<int> copy = event;
    for (int value : {1, 2, 3}) {
        event.Invoke(value);
        copy.Invoke(value);
    }
    EXPECT_EQ(listener->heard, (std::vector<int>{1, 1, 2, 2, 3, 3}));
    // The six invocations all meet the missing method, but only the first failure is logged.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"no bindable method Listener.Missing"});
}

TEST_F(BoundEventTest, ACallWhoseTargetIsDestroyedIsSkipped) {
    auto* gone = Add<Listener>("Gone");
    auto* stays = Add<Listener>("Stays");
    const Engine::BoundEvent<int> event = Calling({{gone, "Heard"}, {stays, "Heard"}});
    event.Invoke(1);
    runtime.Destroy(gone->gameObject());
    Step();
    // The event still holds its entry for the destroyed target. From here on the test reads only
    // the surviving listener, since the pointer to the other no longer leads to a live component.
    event.Invoke(2);
    EXPECT_EQ(stays->heard, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Errors().empty());
}

} // namespace
