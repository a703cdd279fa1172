/*
 * Builds object trees from JSON and checks what becomes of the reflected fields of a component:
 * the error text for a bad value, and the object a good reference ends up at. FieldHolder carries
 * the same record directly, in a list and in a map, so each way down adds its own piece to the
 * path in a message. Both tests go through ObjectTree::Build; the first then reads the captured
 * log, the second the references themselves.
 */
#include "framework/Values.h"
#include "platform/reflect/Reflect.h"
#include "support/EngineTest.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Holds a plain value and a reference because the two can fail at different moments: the number
// while it is read, a "#" reference only when its target is looked up.
struct Inner {
    int count = 0;
    Engine::Ref<Engine::Transform> target;
    template <class V> void Reflect(V& v) {
        v("count", count);
        v("target", target);
    }
};

// Fields of every shape that holds other fields.
class FieldHolder : public Engine::Component {
    ENGINE_TYPE(FieldHolder)
public:
    template <class V> void Reflect(V& v) {
        // Hands the visitor to the base first, so the fields Component reflects are visited
        // besides the four below.
        Component::Reflect(v);
        v("inner", inner);
        v("list", list);
        v("byName", byName);
        v("partner", partner);
    }
    Inner inner;
    std::vector<Inner> list;
    std::map<std::string, Inner> byName;
    Engine::Ref<FieldHolder> partner;
};
ENGINE_REGISTER_COMPONENT(FieldHolder)

using FieldMessagesTest = Test::EngineTest;

// A bad field is named from the component's own fields down, after the object that
// holds it; a reference inside the tree is checked once the whole tree exists.
TEST_F(FieldMessagesTest, ABadFieldIsNamedByItsPlaceInsideTheComponent) {
    // The asset is there and readable, so the last case can fail only because its type is not
    // FieldHolder.
    assets.AddRaw("data/test/number", Engine::Json::parse(R"({"type": "IntValue"})"));
    struct Case {
        const char* fields;
        const char* expectedError;
    };
    const Case cases[] = {
        {R"("inner": {"count": "x"})", "test: Root/Holder/inner.count: expected a number"},
        {R"("list": [{}, {"count": true}])", "test: Root/Holder/list[1].count: expected a number"},
        {R"("byName": {"left": {"count": []}})",
         "test: Root/Holder/byName.left.count: expected a number"},
        {R"("list": [{"target": 5}])",
         "test: Root/Holder/list[0].target: expected a reference path"},
        {R"("list": [{}, {}, {"target": "#Nowhere"}])",
         "test: Root/Holder/missing reference #Nowhere"},
        {R"("partner": "#Plain")", "test: partner: reference #Plain has the wrong type"},
        {R"("partner": "@data/test/number")",
         "test: Root/Holder/partner: reference @data/test/number has the wrong type"},
    };
    for (const Case& c : cases) {
        // The case's text is pasted in right after the "type" member, so it has to be complete
        // members without a comma at the end. Plain has no FieldHolder, which gives "#Plain" an
        // existing target of the wrong type.
        const Engine::Json tree =
            Engine::Json::parse(std::string(R"({"name": "Root", "children": [{"name": "Plain"},
                {"name": "Holder", "components": [{"type": "FieldHolder", )") +
                                c.fields + "}]}]}");
        // The log gathers errors across the loop; without this, each case would also see those of
        // the cases before it.
        log.Clear();
        Engine::GameObject* root =
            Engine::ObjectTree::Build(tree, runtime.ActiveScene(), nullptr, &assets, "test");
        // A bad field is logged but does not stop the build: the root still comes back.
        ASSERT_NE(root, nullptr) << c.fields;
        // Comparing with a list of one also fails when a second error follows from the first.
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.expectedError}) << c.fields;
    }
}

// Every reference of a record in a list reaches its own target, in the tree and beyond.
TEST_F(FieldMessagesTest, ReferencesInsideRecordsPointAtTheirTargets) {
    // "#Holder" names the object whose own component is being read, "#" alone means the root, and
    // null leaves the reference empty.
    const Engine::Json tree = Engine::Json::parse(R"({"name": "Root", "children": [
        {"name": "Plain"},
        {"name": "Holder", "components": [{"type": "FieldHolder", "partner": "#Holder",
            "list": [{"target": "#Plain"}, {"target": "#"}, {"target": null}]}]}]})");
    Engine::GameObject* root =
        Engine::ObjectTree::Build(tree, runtime.ActiveScene(), nullptr, &assets, "test");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.Errors().empty());
    auto* holder = root->transform()->Find("Holder")->gameObject()->GetComponent<FieldHolder>();
    ASSERT_NE(holder, nullptr);
    // Asserted, not expected, because the lines below index the list.
    ASSERT_EQ(holder->list.size(), 3u);
    EXPECT_EQ(holder->list[0].target.Get(), root->transform()->Find("Plain"));
    EXPECT_EQ(holder->list[1].target.Get(), root->transform());
    EXPECT_EQ(holder->list[2].target.Get(), nullptr);
    // The path names an object, yet the typed reference yields the FieldHolder on it.
    EXPECT_EQ(holder->partner.Get(), holder);
}

} // namespace
