/*
 * Converts JSON values and map keys into bools, integers and strings, reporting what it refuses or
 * adjusts. The context passed along carries the path used in messages, the allowed integer range
 * and the list that receives problems. ReadValue checks the JSON type first and writes its output
 * only when it accepts the value. List and map entries get a context with a problem list of their
 * own, which Summarise condenses into at most one line for the parent.
 */
#include "platform/save/JsonRecord.h"

#include "platform/save/JsonFile.h"

#include <charconv>
#include <climits>
#include <nlohmann/json.hpp>

namespace Engine::detail {
namespace {

long long WideInteger(const nlohmann::json& value) {
    // Larger unsigned values would turn negative in the conversion and be clamped to the wrong end
    // of the range. 18446744073709551615 becomes 9223372036854775807 instead.
    if (value.is_number_unsigned() && value.get<unsigned long long>() > LLONG_MAX) return LLONG_MAX;
    return value.get<long long>();
}

} // namespace

// Entry 3 of `items` gets the path `items[3]` and keeps the parent's range. The context points at
// `entryProblems`, so that list must outlive it.
ReadContext ReadContext::ListEntry(std::size_t index, ReadProblems& entryProblems) const {
    std::string entryPath = path;
    entryPath += '[';
    entryPath += std::to_string(index);
    entryPath += ']';
    return {std::move(entryPath), range, &entryProblems, true};
}

ReadContext ReadContext::MapEntry(const std::string& key, ReadProblems& entryProblems) const {
    std::string entryPath = path;
    entryPath += '.';
    entryPath += Shortened(key);
    return {std::move(entryPath), range, &entryProblems, true};
}

// Returns false in every case, so a reader can report and fail in one statement.
bool ReadContext::Reject(const std::string& why) const {
    Report(why + "; ignored it");
    return false;
}

void ReadContext::Summarise(const ReadProblems& entryProblems) const {
    // A single problem is passed on unchanged; three become one line with the count and the first
    // of them. None adds nothing.
    if (entryProblems.size() == 1) problems->push_back(entryProblems.front());
    if (entryProblems.size() > 1)
        problems->push_back(path + ": " + std::to_string(entryProblems.size()) +
                            " problems, the first: " + entryProblems.front());
}

std::string Describe(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::boolean:
        return "a boolean";
    // The library stores signed and unsigned integers as separate types; messages treat them
    // alike.
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
        return "an integer";
    case nlohmann::json::value_t::number_float:
        return "a fractional number";
    case nlohmann::json::value_t::string:
        return "a text";
    case nlohmann::json::value_t::array:
        return "a list";
    case nlohmann::json::value_t::object:
        return "an object";
    default:
        return "an unsupported value";
    }
}

bool ReadValue(const nlohmann::json& value, bool& out, const ReadContext& context) {
    if (!value.is_boolean())
        return context.Reject("should be true or false, found " + Describe(value));
    out = value.get<bool>();
    return true;
}

bool ReadValue(const nlohmann::json& value, int& out, const ReadContext& context) {
    // A value written as 3.0 is stored as a fraction and refused, even though it is whole.
    if (!value.is_number_integer())
        return context.Reject("should be a whole number, found " + Describe(value));
    const long long wide = WideInteger(value);
    // With a range of 0 to 10, 15 becomes 10. A plain field takes the 10 and reports it, while an
    // entry of a list or map is refused.
    const long long clamped = std::clamp<long long>(wide, context.range.min, context.range.max);
    if (clamped != wide) {
        const std::string outside = "is " + std::to_string(wide) +
                                    (wide < clamped ? ", below " : ", above ") +
                                    std::to_string(clamped);
        if (context.isEntry) return context.Reject(outside);
        context.Report(outside + "; set to " + std::to_string(clamped));
    }
    // The cast loses nothing as long as the range itself lies within int.
    out = static_cast<int>(clamped);
    return true;
}

bool ReadValue(const nlohmann::json& value, std::string& out, const ReadContext& context) {
    if (!value.is_string()) return context.Reject("should be a text, found " + Describe(value));
    // A text value and a map key obey the same length cap.
    return ReadKey(value.get_ref<const std::string&>(), out, context);
}

bool ReadKey(const std::string& key, std::string& out, const ReadContext& context) {
    // The length is counted in bytes, so accented letters in UTF-8 use up more than one; a text of
    // exactly the limit passes.
    if (key.size() > RecordLimits::maxTextLength)
        return context.Reject("is a text of " + std::to_string(key.size()) +
                              " characters, more than " +
                              std::to_string(RecordLimits::maxTextLength));
    out = key;
    return true;
}

bool ReadKey(const std::string& key, int& out, const ReadContext& context) {
    const char* end = key.data() + key.size();
    // `from_chars` takes a leading minus but no plus sign or spaces, and fails on numbers too
    // large for int. For "12x" it stops at the x, so the key is refused although `out` already
    // holds 12: callers must go by the returned bool.
    const auto [stop, error] = std::from_chars(key.data(), end, out);
    if (error != std::errc() || stop != end || key.empty())
        return context.Reject("has the key \"" + Shortened(key) +
                              "\", which is not a whole number");
    return true;
}

} // namespace Engine::detail
