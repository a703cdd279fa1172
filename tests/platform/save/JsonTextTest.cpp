/*
 * Holds ReadJsonText against nlohmann's parser as the reference: both read the same text, must
 * agree on whether it is valid, and must then give the same tree down to the number types. The
 * texts come from hand-picked lists, from the content files and from random damage to a sample.
 * ExpectReadAsTheyReadIt does the comparing for all of these but the refusals, whose messages have
 * a table of their own. The one intended difference is the depth limit, which only ReadJsonText is
 * given.
 */
#include "platform/save/JsonText.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/save/JsonFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>

namespace Engine {
namespace {

using Json = nlohmann::json;

// The depth limit handed to the reader. The expected message below spells out 64, so the two have
// to change together.
constexpr int Deep = 64;

// Equal values of the same types all the way down: nlohmann's == counts 1 and 1.0 equal,
// and a reader that turned integers into doubles would pass it.
::testing::AssertionResult SameTree(const Json& read, const Json& expected) {
    // nlohmann keeps signed, unsigned and floating numbers as separate types, so 1 against 1.0
    // already fails here.
    if (read.type() != expected.type())
        return ::testing::AssertionFailure()
               << read.type_name() << " " << read.dump() << " where " << expected.type_name() << " "
               << expected.dump() << " belongs";
    if (read.is_structured()) {
        if (read.size() != expected.size())
            return ::testing::AssertionFailure() << read.dump() << " is not " << expected.dump();
        // The two iterators move in step, which is sound only because the sizes were found equal
        // above. Objects are kept sorted by key, so the order of the keys in the text plays no
        // part.
        auto mine = read.begin();
        for (auto theirs = expected.begin(); theirs != expected.end(); ++theirs, ++mine) {
            if (read.is_object() && mine.key() != theirs.key())
                return ::testing::AssertionFailure()
                       << "key " << mine.key() << " is not " << theirs.key();
            // The first difference found deep down is passed up unchanged, so the message shows
            // the smallest part that differs.
            if (auto same = SameTree(*mine, *theirs); !same) return same;
        }
        return ::testing::AssertionSuccess();
    }
    if (read != expected)
        return ::testing::AssertionFailure() << read.dump() << " is not " << expected.dump();
    return ::testing::AssertionSuccess();
}

// What nlohmann's parser makes of the text, or nothing where it refuses it.
std::optional<Json> TheirRead(std::string_view text) {
    // With exceptions switched off, a refused text comes back as a discarded value.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

void ExpectReadAsTheyReadIt(std::string_view text) {
    std::string why;
    const std::optional<Json> mine = ReadJsonText(text, Deep, why);
    const std::optional<Json> theirs = TheirRead(text);
    // A failed ASSERT leaves only this function, not the test that called it; a loop that should
    // stop at the first failure has to ask HasFatalFailure itself. Past this line, mine having a
    // value means theirs has one too.
    ASSERT_EQ(mine.has_value(), theirs.has_value())
        << "text: " << text << "\nmine refused it: " << why;
    if (mine) {
        EXPECT_TRUE(SameTree(*mine, *theirs)) << text;
    }
}

TEST(JsonTextTest, ValidTextReadsAsNlohmannReadsIt) {
    // Among the edge cases, 18446744073709551615 still fits an unsigned 64-bit integer while the
    // number after it becomes a double. 1e-400 is too small for a double but still valid, unlike
    // 1e400 in the table of refusals.
    const char* texts[] = {
        "{}",
        "[]",
        "0",
        "-0",
        "\"\"",
        "true",
        "false",
        "null",
        " \r\n\t[ 1 , 2 ] \n",
        "\xEF\xBB\xBF{\"after the byte order mark\": 1}",
        R"({"b": 1, "a": [true, false, null], "c": {"d": {}}, "": ""})",
        R"({"twice": 1, "other": true, "twice": {"second": 2}})",
        // Integers at the edges of their widths, and past them as doubles.
        "[9223372036854775807, 9223372036854775808, 18446744073709551615, 18446744073709551616]",
        "[-9223372036854775808, -9223372036854775809, -1, 123456789012345678901234567890]",
        "[1.5, -0.25e-3, 1E5, 1e+2, 2e-2, 0.1, 1e308, 1e-400, 4.9406564584124654e-324, -0.0]",
        "[3.141592653589793238462643383279, 2.2250738585072011e-308, 1.7976931348623157e308]",
        R"(["\"\\\/\b\f\n\r\t", "\u0041\u00e9\u20ac\ud83d\ude00", "\u0000 inside", "\uFFFF"])",
        "[\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xEF\xBF\xBF \xF4\x8F\xBF\xBF\"]",
    };
    for (const char* text : texts)
        ExpectReadAsTheyReadIt(text);
}

TEST(JsonTextTest, InvalidTextIsRefusedWithWhatIsWrongAndWhere) {
    struct Case {
        std::string text;
        std::string why;
    };
    const Case cases[] = {
        {"", "not valid JSON: the text ends where a value belongs at line 1, column 1"},
        {"{\"a\": [1, 2}", "not valid JSON: expected ',' or ']' in an array at line 1, column 12"},
        {"{\"a\": 1,\n \"b\" 2}", "not valid JSON: expected ':' after the key at line 2, column 6"},
        {"{\"a\": 1} trailing", "not valid JSON: text after the end of the document at line 1"},
        {"{\"a\": 1,}", "not valid JSON: expected a key in quotes at line 1, column 9"},
        {"[1,]", "not valid JSON: unexpected text where a value belongs at line 1, column 4"},
        {"[01]", "not valid JSON: expected ',' or ']' in an array at line 1, column 3"},
        {"[1.]", "not valid JSON: a number without digits after '.' at line 1, column 4"},
        {"[1e]", "not valid JSON: a number without digits in its exponent"},
        {"[-]", "not valid JSON: unexpected text where a value belongs at line 1, column 2"},
        {"[1e400]", "not valid JSON: a number too large for a double at line 1, column 2"},
        {"[tru]", "not valid JSON: unexpected text where a value belongs"},
        {"[\"a\tb\"]", "not valid JSON: a control character inside a string at line 1, column 4"},
        {"[\"\\x\"]", "not valid JSON: an unknown escape in a string at line 1, column 4"},
        {"[\"\\u12G4\"]", "not valid JSON: a \\u escape without four hex digits"},
        {"[\"\\ud83d\"]", "not valid JSON: a high surrogate escape without the low one after it"},
        {"[\"\\ud83d\\u0041\"]", "not valid JSON: a high surrogate escape without the low one"},
        {"[\"\\ude00\"]", "not valid JSON: a low surrogate escape without the high one"},
        {"[\"\xC0\xAF\"]", "not valid JSON: a string that is not valid UTF-8 at line 1, column 3"},
        {"[\"\xED\xA0\x80\"]", "not valid JSON: a string that is not valid UTF-8"},
        {"[\"\xF4\x90\x80\x80\"]", "not valid JSON: a string that is not valid UTF-8"},
        {"[\"\xE2\x82\"]", "not valid JSON: a string that is not valid UTF-8"},
        {"[\"open", "not valid JSON: the text ends inside a string at line 1, column 7"},
        {"// comment\n{}", "not valid JSON: unexpected text where a value belongs"},
        {std::string(Deep, '[') + std::string(Deep, ']'), ""},
        {std::string(Deep + 1, '[') + std::string(Deep + 1, ']'),
         "nested more than 64 levels deep"},
    };
    for (const Case& c : cases) {
        std::string why;
        const std::optional<Json> read = ReadJsonText(c.text, Deep, why);
        EXPECT_EQ(read.has_value(), c.why.empty()) << c.text;
        // Only the start is compared, so a reason in the table may leave out the position or the
        // end of the sentence.
        EXPECT_TRUE(why.starts_with(c.why)) << c.text << ": " << why;
        // nlohmann has no depth limit here and accepts the 65 balanced brackets, so that case is
        // not put to it. For the others this checks the table itself: what it calls invalid,
        // nlohmann refuses as well.
        if (!c.why.starts_with("nested")) {
            EXPECT_EQ(TheirRead(c.text).has_value(), c.why.empty()) << c.text;
        }
    }
}

TEST(JsonTextTest, EveryContentFileReadsAsNlohmannReadsIt) {
    int files = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(AssetDatabase::DefaultRoot())) {
        if (entry.path().extension() != ".json") continue;
        std::string why;
        const std::optional<std::string> text = ReadSmallFile(entry.path(), 1 << 24, why);
        ASSERT_TRUE(text) << entry.path() << ": " << why;
        // A mismatch does not end the loop, so one run reports every file that reads differently.
        ExpectReadAsTheyReadIt(*text);
        ++files;
    }
    // Without a lower bound, a root with no content in it would pass after comparing nothing.
    EXPECT_GT(files, 100);
}

// Damaged copies of a document that uses every part of the grammar, each byte changed,
// dropped or doubled at random: whatever nlohmann accepts reads the same, and whatever
// it refuses is refused.
TEST(JsonTextTest, DamagedTextIsAcceptedExactlyWhenNlohmannAcceptsIt) {
    const std::string sample =
        "\xEF\xBB\xBF{\"name\": \"Sofa \\u00e9\\ud83d\\ude00 \xC3\xA9\\n\", \"n\": [0, -12, "
        "3.5e-2, 18446744073709551615, true, false, null], \"deep\": {\"er\": [[{}], []]}}";
    // Made of the grammar's own signs, the letters of true, false and null, and loose bytes of
    // UTF-8 sequences, so that many edits land close to the border between valid and invalid.
    const std::string_view noise = "{}[]:,\"\\-+.eE0123456789 \n\tuntrfalse\xC3\xA9\xED\xA0\x80";
    // The seed is fixed and the numbers are cut down with %, not with a library distribution whose
    // results may differ, so each run tries the same texts.
    std::mt19937 random(20261225);
    for (int i = 0; i < 10000; ++i) {
        // Each round starts from the whole sample, so damage never builds up beyond the edits of
        // one round.
        std::string text = sample;
        // Gives one to three edits. The sample is far longer than three bytes, so erasing cannot
        // empty the text and make the % below divide by zero.
        for (int edits = 1 + static_cast<int>(random() % 3); edits > 0; --edits) {
            const std::size_t where = random() % text.size();
            const char with = noise[random() % noise.size()];
            switch (random() % 3) {
            case 0:
                text[where] = with;
                break;
            case 1:
                text.erase(where, 1);
                break;
            default:
                text.insert(where, 1, with);
                break;
            }
        }
        ExpectReadAsTheyReadIt(text);
        // Stops at the first disagreement instead of printing up to ten thousand of them.
        if (HasFatalFailure()) return;
    }
}

} // namespace
} // namespace Engine
