/*
 * Feeds texts to ParseJsonObject and checks both of its results: the document, compared with
 * nlohmann's own, and the reason, which must stay empty on success and say what is wrong
 * otherwise.
 */
#include "platform/save/JsonFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace Engine {
namespace {

// The object counts as the first level and the arrays as the rest: Nested(3) is {"x": [[]]}. Needs
// at least 2, since 1 would leave "x" without a value.
std::string Nested(int levels) {
    return R"({"x": )" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
}

// The document read is the one nlohmann's own parser builds from the same text.
TEST(JsonFileTest, AnObjectReadsAsTheParserWouldReadIt) {
    const char* texts[] = {
        R"({})",
        R"({"name": "Sofa", "children": [{"name": "Seat", "components": []}, {"a": [1, [2, [3]]]}]})",
        R"({"twice": 1, "other": true, "twice": 2})",
        R"({"numbers": [0, -7, 18446744073709551615, 1.5, -0.25e-3, 1e300], "nothing": null})",
        R"({"text": "a longer string than fits inline \"quoted\" \u00e9\ud83d\ude00", "": ""})",
        R"({"deep": {"er": {"still": [{"k": "v"}]}}})",
    };
    for (const char* text : texts) {
        std::string why;
        const auto read = ParseJsonObject(text, why);
        ASSERT_TRUE(read) << text << ": " << why;
        EXPECT_EQ(*read, nlohmann::json::parse(text)) << text;
        EXPECT_EQ(why, "") << text;
    }
}

TEST(JsonFileTest, TextThatIsNoObjectWithinTheLimitsIsRefusedWithItsReason) {
    struct Case {
        std::string text;
        std::string why; // a prefix of the reason
    };
    // An empty reason marks a text that must be accepted, here the one exactly at the limit. The
    // run of open brackets is also unfinished, but the depth is what gets reported.
    const Case cases[] = {
        {Nested(MaxJsonNesting), ""},
        {Nested(MaxJsonNesting + 1), "nested more than 64 levels deep"},
        {std::string(MaxJsonNesting + 1, '['), "nested more than 64 levels deep"},
        {R"({"a": [1, 2})", "not valid JSON: expected ',' or ']' in an array at line 1, column 12"},
        {R"({"a": 1} trailing)", "not valid JSON: text after the end of the document"},
        {R"([{"a": 1}])", "a JSON array where an object belongs"},
        {" \t\r\n", "empty"},
    };
    for (const Case& c : cases) {
        std::string why;
        const auto read = ParseJsonObject(c.text, why);
        EXPECT_EQ(read.has_value(), c.why.empty()) << c.text;
        // Every text starts with the empty prefix, so the accepted case is really judged by the
        // line above.
        EXPECT_TRUE(why.starts_with(c.why)) << c.text << ": " << why;
    }
}

} // namespace
} // namespace Engine
