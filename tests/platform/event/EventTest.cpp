/*
 * Tests delegates and the events that call them. Delegates are compared by what they were bound to
 * or copied from, and events are checked for how often and in what order they call their
 * listeners. The listeners add to counters or to a vector, so a missing, repeated or misdirected
 * call shows up as a wrong sum or sequence.
 */
#include "platform/event/Event.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct Counter {
    int calls = 0;
    void Hit() { ++calls; }
    // Differs from Hit in its body, so a linker that folds identical functions cannot give both
    // one address and make the two binds compare equal.
    void Other() { calls += 100; }
};

TEST(EventTest, DelegatesCompareByObjectAndMethod) {
    Counter a, b;
    using D = Engine::Action;
    EXPECT_TRUE(D::Bind(&a, &Counter::Hit) == D::Bind(&a, &Counter::Hit));
    EXPECT_FALSE(D::Bind(&a, &Counter::Hit) == D::Bind(&b, &Counter::Hit));
    EXPECT_FALSE(D::Bind(&a, &Counter::Hit) == D::Bind(&a, &Counter::Other));
    D lambda = [] {};
    D copy = lambda;
    EXPECT_TRUE(lambda == copy);
    // An identical empty body is not enough: the second lambda was made separately, so only copies
    // compare equal.
    EXPECT_FALSE(lambda == D([] {}));
}

TEST(EventTest, RemovingOneOfTwoEqualSubscriptionsLeavesOne) {
    Counter c;
    Engine::Event<> e;
    e.AddListener(&c, &Counter::Hit);
    e.AddListener(&c, &Counter::Hit);
    e.Invoke();
    EXPECT_EQ(c.calls, 2);
    EXPECT_TRUE(e.RemoveListener(&c, &Counter::Hit));
    e.Invoke();
    EXPECT_EQ(c.calls, 3);
    EXPECT_TRUE(e.RemoveListener(&c, &Counter::Hit));
    EXPECT_FALSE(e.RemoveListener(&c, &Counter::Hit)) << "nothing left to remove";
}

TEST(EventTest, ChangesDuringAnInvocationCountFromTheNextOne) {
    Engine::Event<int> e;
    std::vector<int> seen;
    Engine::Delegate<int> second = [&](int v) { seen.push_back(v * 10); };
    e.AddListener([&](int v) {
        seen.push_back(v);
        e.AddListener(second);
    });
    e.Invoke(1);
    EXPECT_EQ(seen, std::vector<int>{1});
    e.Invoke(2);
    // Invoke(2) pushes 2, adds one more copy of the delegate, then runs the copy added during
    // Invoke(1), which pushes 20. A second 20 would mean that the fresh copy ran too early.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 20}));
}

int freeCalls = 0;
void FreeHit(int v) {
    freeCalls += v;
}

struct Base {
    virtual ~Base() = default;
    virtual void Take(int v) { taken += v; }
    int taken = 0;
};
struct Derived : Base {
    void Take(int v) override { taken += 10 * v; }
};

TEST(EventTest, EveryKindOfDelegateCallsWhatItWasMadeFromAndItsCopiesDoToo) {
    Derived derived;
    int lambdaSum = 0;
    // The counter is a global and outlives the test, so a repeated run in one process must start
    // it from zero.
    freeCalls = 0;
    const Engine::Delegate<int> made[] = {
        Engine::Delegate<int>::Bind<Base>(&derived, &Base::Take), // virtual: the override runs
        Engine::Delegate<int>(&FreeHit),
        Engine::Delegate<int>([&](int v) { lambdaSum += v; }),
    };
    for (const Engine::Delegate<int>& d : made) {
        ASSERT_TRUE(d);
        const Engine::Delegate<int> copy = d;
        d(1);
        copy(2);
        EXPECT_TRUE(copy == d);
    }
    // Each delegate is called with 1 and its copy with 2. The override multiplies by ten, giving
    // 10 + 20 = 30; Base::Take would have left 3.
    EXPECT_EQ(derived.taken, 30);
    EXPECT_EQ(freeCalls, 3);
    EXPECT_EQ(lambdaSum, 3);

    Engine::Delegate<int> empty;
    EXPECT_FALSE(empty);
    empty(1); // calling an empty delegate does nothing
    EXPECT_FALSE(Engine::Delegate<int>(static_cast<void (*)(int)>(nullptr)));
    EXPECT_FALSE(Engine::Delegate<int>(std::function<void(int)>()));
}

} // namespace
