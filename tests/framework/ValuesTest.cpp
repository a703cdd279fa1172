/*
 * Checks the observable value assets and the components that listen to them. A write through
 * SetValue calls the subscribed callbacks, while SetSilently only stores. A listener component
 * passes notifications on to its own event while it is enabled and subscribed, and a template can
 * bind that event to a method of another component. The tests count or record the calls to prove
 * when a notification arrives.
 */
#include "framework/Values.h"

#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace {

using ValuesTest = Test::EngineTest;
using Zarel::Base::BoolValue;
using Zarel::Base::IntValue;

TEST_F(ValuesTest, EveryWriteNotifiesEvenWhenEqual) {
    BoolValue value;
    int notified = 0;
    value.AddListener([&](bool) { ++notified; });
    value.SetValue(true);
    // The value is already true, so listeners must not take a call as proof of a change.
    value.SetValue(true);
    EXPECT_EQ(notified, 2);
}

TEST_F(ValuesTest, SetSilentlyChangesValueWithoutNotifying) {
    IntValue value;
    int notified = 0;
    value.AddListener([&](int) { ++notified; });
    EXPECT_FALSE(value.HasBeenSet());
    value.SetSilently(7);
    EXPECT_EQ(value.Value(), 7);
    EXPECT_TRUE(value.HasBeenSet());
    EXPECT_EQ(notified, 0);
}

// Never subscribed; it gives RemoveListener a callback that is not in the list.
void Count(int) {}
int countCalls = 0;
// A plain function can be recognised again on removal, which a capturing lambda cannot, as lambdas
// have no equality. Having no captures, it counts in a global.
void CountCalls(int) {
    ++countCalls;
}

TEST_F(ValuesTest, SameCallbackTwiceRunsTwiceAndOneRemovalRemovesOne) {
    IntValue value;
    // The global outlives a single test, so the count must start from zero here.
    countCalls = 0;
    value.RemoveListener(&Count); // never subscribed: harmless
    value.AddListener(&CountCalls);
    value.AddListener(&CountCalls);
    value.SetValue(1);
    EXPECT_EQ(countCalls, 2);
    value.RemoveListener(&CountCalls);
    value.SetValue(2);
    // One of the two subscriptions is left, so the second write adds one call: 2 + 1 = 3.
    EXPECT_EQ(countCalls, 3);
}

TEST_F(ValuesTest, ListenerRelaysOnlyWhileEnabled) {
    assets.AddRaw("data/test/flag", Engine::Json::parse(R"({"type": "IntValue", "value": 4})"));
    auto* value = assets.Get<IntValue>("data/test/flag");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Value(), 4) << "the authored value is loaded";
    auto* listener = Make("L")->AddComponent<Zarel::Base::IntValueListener>();
    listener->SetObserved(value);
    std::vector<int> seen;
    listener->OnValueChangedEvent().AddListener([&](int v) { seen.push_back(v); });
    value->SetValue(1); // enabled before observing: not subscribed yet
    // Switching off and on again subscribes the listener to the value it was given while already
    // enabled.
    listener->SetEnabled(false);
    listener->SetEnabled(true);
    value->SetValue(2);
    listener->SetEnabled(false);
    value->SetValue(3);
    listener->SetEnabled(true);
    EXPECT_EQ(seen, std::vector<int>{2}) << "writes while disabled are not replayed";
    // The current value is read from the observed asset, so it shows the 3 whose notification was
    // missed.
    EXPECT_EQ(listener->CurrentValue(), 3);
}

TEST_F(ValuesTest, ListenerWithoutValueDoesNothing) {
    auto* listener = Make("L")->AddComponent<Zarel::Base::BoolValueListener>();
    // Off and on again runs both the unsubscribing and the subscribing path with no value to
    // observe.
    listener->SetEnabled(false);
    listener->SetEnabled(true);
    EXPECT_FALSE(listener->CurrentValue());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ValuesTest, ListenerCallsMethodsBoundInItsTemplate) {
    assets.AddRaw("data/test/on", Engine::Json::parse(R"({"type": "BoolValue"})"));
    assets.AddRaw("data/test/mirror", Engine::Json::parse(R"({"type": "BoolValue"})"));
    // The write travels from the first asset to the listener, through the bound call to the
    // controller on the same object, and from there into the second asset.
    const Engine::Json tree = Engine::Json::parse(R"({"name": "Bind", "components": [
        {"type": "BoolValueListener", "value": "@data/test/on",
         "onValueChanged": {"calls": [{"target": "#:BoolValueController", "method": "SetValue"}]}},
        {"type": "BoolValueController", "value": "@data/test/mirror"}]})");
    runtime.Activate(Engine::ObjectTree::Build(tree, runtime.ActiveScene(), nullptr, &assets, "t"));
    assets.Get<BoolValue>("data/test/on")->SetValue(true);
    EXPECT_TRUE(assets.Get<BoolValue>("data/test/mirror")->Value());
    EXPECT_TRUE(log.Errors().empty());
}

} // namespace
