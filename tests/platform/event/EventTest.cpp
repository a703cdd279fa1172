#include "platform/event/Event.h"

#include <gtest/gtest.h>

namespace {

struct Counter {
    int calls = 0;
    void Hit() { ++calls; }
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
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 20}));
}

} // namespace
