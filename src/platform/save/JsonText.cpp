/*
 * Turns JSON text into an nlohmann document by recursive descent over the raw bytes. ReadJsonText
 * makes one reader, which picks a method by the first character of each value; arrays and objects
 * come back to that same choice one level deeper. The methods share the cursor `at`, which stands
 * on the next unread byte and, when something fails, marks the place to report. A failing step
 * returns false and its callers hand that straight up, so the first message is the one kept, and
 * the half-built document is dropped.
 */
#include "platform/save/JsonText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace Engine {
namespace {

using Json = nlohmann::json;

// The bytes a string may hold as they stand: printable ASCII other than the quote and
// the backslash. Everything else ends a run and is looked at on its own.
constexpr std::array<bool, 256> PlainStringBytes = [] {
    std::array<bool, 256> plain{};
    // The table starts out all false, so control characters below 0x20 and bytes from 0x80 up stay
    // false without being named. DEL (0x7F) is let in, as JSON allows it unescaped.
    for (int c = 0x20; c < 0x80; ++c)
        plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Holds pointers into the caller's text, which must outlive the reader. The cursor is never wound
// back to the beginning, so one reader serves for one document.
class JsonTextReader {
public:
    JsonTextReader(std::string_view text, int nestingLimit)
        : begin(text.data()), at(text.data()), end(text.data() + text.size()),
          maxNesting(nestingLimit) {}

    bool ReadDocument(Json& document) {
        // Must come first, while `at` still equals `begin`; a mark anywhere later outside a string
        // is refused as unexpected text.
        SkipByteOrderMark();
        SkipSpace();
        if (!ReadValue(document, 0)) return false;
        SkipSpace();
        // A complete value is not enough: "1 2" reads the 1 and then fails at the 2.
        return at == end || Fail("text after the end of the document");
    }

    const std::string& Failure() const { return failure; }

private:
    // ---- Values -----------------------------------------------------------------------

    bool ReadValue(Json& out, int depth) {
        // Checked before `*at` is read; empty or blank text ends here.
        if (at == end) return Fail("the text ends where a value belongs");
        switch (*at) {
        case '{':
            return ReadObject(out, depth);
        case '[':
            return ReadArray(out, depth);
        case '"': {
            // The value has to be a string before get_ref may ask for one, since get_ref throws on
            // another type. It also starts empty, because ReadString appends.
            out = Json::string_t();
            return ReadString(out.get_ref<Json::string_t&>());
        }
        case 't':
            return ReadWord("true", out, true);
        case 'f':
            return ReadWord("false", out, false);
        case 'n':
            return ReadWord("null", out, nullptr);
        default:
            // Takes every other character as well; ReadNumber refuses whatever is not a minus sign
            // or a digit.
            return ReadNumber(out);
        }
    }

    bool ReadObject(Json& out, int depth) {
        if (!Open(depth)) return false;
        out = Json::object();
        Json::object_t& members = out.get_ref<Json::object_t&>();
        return ReadItems('}', "expected ',' or '}' in an object", [&] {
            if (at == end || *at != '"') return Fail("expected a key in quotes");
            std::string key;
            if (!ReadString(key)) return false;
            SkipSpace();
            if (!Take(':')) return Fail("expected ':' after the key");
            SkipSpace();
            // The hint makes keys written in order cheap; a repeated key is read again
            // over the first, so the last one wins.
            Json& member = members.try_emplace(members.end(), std::move(key))->second;
            // Each kind of value assigns `member` afresh before filling it, so
            // {"a":{"x":1},"a":{"y":2}} leaves only y under a, not a mixture of both.
            return ReadValue(member, depth + 1);
        });
    }

    bool ReadArray(Json& out, int depth) {
        if (!Open(depth)) return false;
        out = Json::array();
        Json::array_t& items = out.get_ref<Json::array_t&>();
        // The reference from emplace_back is used only until that item is read. Nested reads grow
        // other arrays, so this one cannot reallocate underneath it.
        return ReadItems(']', "expected ',' or ']' in an array",
                         [&] { return ReadValue(items.emplace_back(), depth + 1); });
    }

    // The comma-separated items of an array or object, up to its closing bracket.
    template <class ReadItem>
    bool ReadItems(char close, std::string_view expected, ReadItem readItem) {
        SkipSpace();
        // An empty list is accepted only here, before the first item. After a comma an item must
        // follow, so in "[1,]" the closing bracket reaches ReadValue and is refused.
        if (Take(close)) return true;
        do {
            SkipSpace();
            if (!readItem()) return false;
            SkipSpace();
        } while (Take(','));
        return Take(close) || Fail(expected);
    }

    bool Open(int depth) {
        // The caller has already seen the opening bracket, so it is stepped over without a check.
        ++at;
        // The outermost array or object has depth 0, so a limit of 2 admits [[1]] and stops at the
        // third bracket of [[[1]]]. This also bounds the recursion, and with it the use of the
        // stack. The message is set without Fail because the text may well be valid JSON.
        if (depth < maxNesting) return true;
        failure = "nested more than " + std::to_string(maxNesting) + " levels deep";
        return false;
    }

    template <class Value> bool ReadWord(std::string_view word, Json& out, Value value) {
        // substr stops at the end of the text, so a cut-off word such as "tru" compares unequal
        // instead of reading past it. What follows the word is left to the caller: "trueish" reads
        // true and then fails on the rest.
        if (std::string_view(at, static_cast<std::size_t>(end - at)).substr(0, word.size()) != word)
            return Fail("unexpected text where a value belongs");
        at += word.size();
        out = value;
        return true;
    }

    // ---- Strings ----------------------------------------------------------------------

    // Reads a string from its opening quote to its closing one.
    bool ReadString(std::string& out) {
        // Callers come here only with `at` on the opening quote.
        ++at;
        for (;;) {
            const char* run = at;
            // The cast matters where char is signed: a byte from 0x80 up would otherwise become a
            // negative number and then a huge index.
            while (at != end && PlainStringBytes[static_cast<unsigned char>(*at)])
                ++at;
            // A whole run is copied at once; only the byte that ended it needs a closer look.
            out.append(run, at);
            if (at == end) return Fail("the text ends inside a string");
            const auto c = static_cast<unsigned char>(*at);
            if (c == '"') {
                ++at;
                return true;
            }
            if (c == '\\') {
                if (!ReadEscape(out)) return false;
            } else if (c < 0x20) {
                return Fail("a control character inside a string");
            } else if (!ReadUtf8Sequence(out)) {
                return false;
            }
        }
    }

    bool ReadEscape(std::string& out) {
        if (++at == end) return Fail("the text ends inside a string");
        // The cursor is past the escape letter from here on, so ReadUnicodeEscape starts at the
        // first hex digit.
        const char c = *at++;
        switch (c) {
        case '"':
            out += '"';
            return true;
        case '\\':
            out += '\\';
            return true;
        case '/':
            out += '/';
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            return ReadUnicodeEscape(out);
        default:
            // Steps back so that the reported column is that of the unknown letter.
            --at;
            return Fail("an unknown escape in a string");
        }
    }

    // \uXXXX, where a character beyond the first plane is written as two of them.
    bool ReadUnicodeEscape(std::string& out) {
        std::uint32_t unit = 0;
        if (!ReadHex4(unit)) return false;
        std::uint32_t codePoint = unit;
        // A lone surrogate is no character and has no valid UTF-8 form, so either half without its
        // partner is an error.
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return Fail("a low surrogate escape without the high one before it");
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            std::uint32_t low = 0;
            // The length is tested first, so that at[0] and at[1] lie inside the text.
            if (end - at < 2 || at[0] != '\\' || at[1] != 'u')
                return Fail("a high surrogate escape without the low one after it");
            at += 2;
            if (!ReadHex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF)
                return Fail("a high surrogate escape without the low one after it");
            codePoint = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(codePoint, out);
        return true;
    }

    bool ReadHex4(std::uint32_t& value) {
        // `value` must come in as zero, since the digits are shifted onto what it holds.
        if (end - at < 4) return Fail("the text ends inside a \\u escape");
        for (int i = 0; i < 4; ++i) {
            const char c = *at++;
            const int digit = IsDigit(c)               ? c - '0'
                              : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                              : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                       : -1;
            if (digit < 0) return Fail("a \\u escape without four hex digits");
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    static void AppendUtf8(std::uint32_t codePoint, std::string& out) {
        const auto byte = [&out](std::uint32_t bits) { out += static_cast<char>(bits); };
        // The first byte tells the length and the others carry six bits each: U+00E9 becomes C3
        // A9, and U+1F600 becomes F0 9F 98 80. Surrogates never get here, as ReadUnicodeEscape has
        // joined or refused them.
        if (codePoint < 0x80) {
            byte(codePoint);
        } else if (codePoint < 0x800) {
            byte(0xC0 | (codePoint >> 6));
            byte(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            byte(0xE0 | (codePoint >> 12));
            byte(0x80 | ((codePoint >> 6) & 0x3F));
            byte(0x80 | (codePoint & 0x3F));
        } else {
            byte(0xF0 | (codePoint >> 18));
            byte(0x80 | ((codePoint >> 12) & 0x3F));
            byte(0x80 | ((codePoint >> 6) & 0x3F));
            byte(0x80 | (codePoint & 0x3F));
        }
    }

    // One character of two to four bytes, well formed as RFC 3629 has it: no overlong
    // forms, no surrogates, nothing past U+10FFFF.
    bool ReadUtf8Sequence(std::string& out) {
        const auto lead = static_cast<unsigned char>(*at);
        int followers = 0;
        unsigned char low = 0x80; // the range of the first following byte
        unsigned char high = 0xBF;
        // C0 and C1 could only begin overlong forms, 80 to BF are following bytes, and F5 upwards
        // would pass U+10FFFF; all of these fall to the last branch.
        if (lead >= 0xC2 && lead <= 0xDF) {
            followers = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            followers = 2;
            // After E0 a byte below A0 would spell a character under U+0800, which fits in two
            // bytes. After ED a byte above 9F would spell a surrogate.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            followers = 3;
            // After F0 a byte below 90 would spell a character that fits in three bytes; after F4
            // a byte above 8F would pass U+10FFFF.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return Fail("a string that is not valid UTF-8");
        }
        // The lead byte and its followers must all be there before at[i] is read.
        if (end - at <= followers) return Fail("a string that is not valid UTF-8");
        for (int i = 1; i <= followers; ++i) {
            const auto next = static_cast<unsigned char>(at[i]);
            if (next < low || next > high) return Fail("a string that is not valid UTF-8");
            // Only the first following byte has a narrowed range; the later ones may be anything
            // from 80 to BF.
            low = 0x80;
            high = 0xBF;
        }
        out.append(at, static_cast<std::size_t>(followers + 1));
        at += followers + 1;
        return true;
    }

    // ---- Numbers ----------------------------------------------------------------------

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? as a signed or unsigned integer when it
    // has neither fraction nor exponent and fits, else as a double.
    bool ReadNumber(Json& out) {
        // Kept because the number is checked for form first and converted afterwards from `start`
        // up to `at`.
        const char* start = at;
        const bool negative = Take('-');
        if (at == end || !IsDigit(*at)) {
            at = start;
            return Fail("unexpected text where a value belongs");
        }
        // A leading zero stands alone: "012" reads as 0, and the caller then trips over the 12.
        if (!Take('0')) SkipDigits();
        bool integral = true;
        if (Take('.')) {
            integral = false;
            if (!SkipAtLeastOneDigit()) return Fail("a number without digits after '.'");
        }
        if (at != end && (*at == 'e' || *at == 'E')) {
            ++at;
            integral = false;
            // Takes one sign at most, so "1e+-5" fails for want of a digit.
            if (!Take('+')) Take('-');
            if (!SkipAtLeastOneDigit()) return Fail("a number without digits in its exponent");
        }
        // Form decides before size does: 1.0 and 1e2 are doubles although they are whole, and
        // 18446744073709551616 becomes one because it exceeds 64 bits.
        if (integral && ReadInteger(start, negative, out)) return true;
        return ReadDouble(start, out);
    }

    // False when the digits do not fit, so that the number is read as a double.
    bool ReadInteger(const char* start, bool negative, Json& out) const {
        std::uint64_t magnitude = 0;
        for (const char* digit = start + (negative ? 1 : 0); digit != at; ++digit) {
            const auto value = static_cast<std::uint64_t>(*digit - '0');
            // Tested before multiplying, as unsigned arithmetic would wrap silently. After
            // 1844674407370955161 a final 5 still fits, giving the largest value, and a final 6
            // does not.
            if (magnitude > (std::numeric_limits<std::uint64_t>::max() - value) / 10) return false;
            magnitude = magnitude * 10 + value;
        }
        if (!negative) {
            out = static_cast<Json::number_unsigned_t>(magnitude);
            return true;
        }
        // The negative side reaches one further than the positive: 9223372036854775808 is allowed
        // here, though it does not fit a positive int64.
        constexpr auto mostNegative =
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
        if (magnitude > mostNegative) return false;
        // That one magnitude cannot be negated as an int64, so the minimum is given outright. "-0"
        // becomes the signed integer 0.
        out = magnitude == mostNegative ? std::numeric_limits<std::int64_t>::min()
                                        : -static_cast<std::int64_t>(magnitude);
        return true;
    }

    bool ReadDouble(const char* start, Json& out) {
        double value = 0;
        if (!ParseDouble(start, at, value)) {
            // Moves back so that the error points at the number's first character, not past its
            // last.
            at = start;
            return Fail("a number too large for a double");
        }
        out = value;
        return true;
    }

    // The nearest double, as strtod gives it; false when the number is out of range.
    static bool ParseDouble(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
        const auto [ending, error] = std::from_chars(first, last, value);
        if (error == std::errc() && ending == last) return true;
#endif
        // Too small a number (from_chars reports it as out of range) reads as strtod
        // rounds it; strtod needs the digits ended by a NUL.
        const std::string digits(first, last);
        // 1e-400 comes out as zero or a tiny value and is accepted, while 1e400 comes out infinite
        // and is refused.
        value = std::strtod(digits.c_str(), nullptr);
        return std::isfinite(value);
    }

    void SkipDigits() {
        while (at != end && IsDigit(*at))
            ++at;
    }

    bool SkipAtLeastOneDigit() {
        if (at == end || !IsDigit(*at)) return false;
        SkipDigits();
        return true;
    }

    // ---- Layout -----------------------------------------------------------------------

    void SkipSpace() {
        // Exactly the four characters JSON counts as space; std::isspace would let in form feeds
        // and vertical tabs too.
        while (at != end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t'))
            ++at;
    }

    void SkipByteOrderMark() {
        constexpr std::string_view mark = "\xEF\xBB\xBF";
        // `begin` stays before the mark, so columns on the first line count its three bytes.
        if (std::string_view(begin, static_cast<std::size_t>(end - begin)).starts_with(mark))
            at += mark.size();
    }

    bool Take(char c) {
        if (at == end || *at != c) return false;
        ++at;
        return true;
    }

    // Records what is wrong and where: the line and the column (in bytes) of `at`.
    bool Fail(std::string_view what) {
        int line = 1;
        const char* lineStart = begin;
        for (const char* c = begin; c != at; ++c) {
            if (*c != '\n') continue;
            ++line;
            lineStart = c + 1;
        }
        failure = "not valid JSON: " + std::string(what) + " at line " + std::to_string(line) +
                  ", column " + std::to_string(at - lineStart + 1);
        return false;
    }

    const char* const begin;
    const char* at;
    const char* const end;
    const int maxNesting;
    std::string failure;
};

} // namespace

std::optional<nlohmann::json> ReadJsonText(std::string_view text, int maxNesting,
                                           std::string& whyNot) {
    Json document;
    JsonTextReader reader(text, maxNesting);
    if (!reader.ReadDocument(document)) {
        // `whyNot` is written only on failure; after a success it still holds whatever the caller
        // had in it.
        whyNot = reader.Failure();
        return std::nullopt;
    }
    return document;
}

} // namespace Engine
