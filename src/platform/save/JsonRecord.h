#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/save/JsonFile.h"

namespace Engine {

// Saved records declare their fields once:
//
//     template <class V> void Reflect(V& v) {
//         v("money", money, Engine::AtLeast(0));
//         v("items", items);
//     }
//
// and the same declaration writes them (WriteStored) and reads them back (ReadStored).
// Reading never throws and never trusts the file: a missing field keeps its default, an
// unknown one is ignored, a field of the wrong type keeps its default, an integer outside
// its range is clamped, and a bad list entry is dropped (or becomes none in a list of
// optional entries, so that positions keep their meaning). Every mend is reported, one
// line per field, so the caller can log it.

// Allowed values of an integer field; for a list, set or map it applies to each entry.
struct IntRange {
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
};
constexpr IntRange AtLeast(int min) { return {min, std::numeric_limits<int>::max()}; }
constexpr IntRange Between(int min, int max) { return {min, max}; }

// Caps that keep a damaged or hostile file from costing unbounded memory or time.
struct RecordLimits {
    static constexpr std::size_t maxTextLength = 1024;
    static constexpr std::size_t maxEntries = 10000;
};

using ReadProblems = std::vector<std::string>;

class JsonRecordReader;
class JsonRecordWriter;

template <class T>
concept Reflected = requires(T& record, JsonRecordReader& reader, JsonRecordWriter& writer) {
    record.Reflect(reader);
    record.Reflect(writer);
};

namespace detail {

// Where a value sits in the file and what is allowed there.
struct ReadContext {
    std::string path;
    IntRange range;
    ReadProblems* problems = nullptr;
    // An entry of a list is dropped when it is bad; a field is mended in place.
    bool isEntry = false;

    // Reports the value as unusable; the caller then keeps the default or drops it.
    bool Reject(const std::string& why) const;
    void Report(const std::string& what) const { problems->push_back(path + " " + what); }
    // Entries report into their own list, for Summarise.
    ReadContext ListEntry(std::size_t index, ReadProblems& entryProblems) const;
    ReadContext MapEntry(const std::string& key, ReadProblems& entryProblems) const;
    // Many bad entries of one field make one line, so a damaged list cannot flood the log.
    void Summarise(const ReadProblems& entryProblems) const;
};

std::string Describe(const nlohmann::json& value);

bool ReadValue(const nlohmann::json& value, bool& out, const ReadContext& context);
bool ReadValue(const nlohmann::json& value, int& out, const ReadContext& context);
bool ReadValue(const nlohmann::json& value, std::string& out, const ReadContext& context);
bool ReadKey(const std::string& key, std::string& out, const ReadContext& context);
bool ReadKey(const std::string& key, int& out, const ReadContext& context);

template <Reflected T>
bool ReadValue(const nlohmann::json& value, T& out, const ReadContext& context);

template <class T>
bool ReadValue(const nlohmann::json& value, std::optional<T>& out, const ReadContext& context) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    T entry{};
    if (ReadValue(value, entry, context)) out = std::move(entry);
    else out.reset();
    return true;
}

template <class T>
bool ReadValue(const nlohmann::json& value, std::vector<T>& out, const ReadContext& context) {
    if (!value.is_array()) return context.Reject("should be a list, found " + Describe(value));
    ReadProblems entryProblems;
    std::vector<T> entries;
    const std::size_t count = std::min(value.size(), RecordLimits::maxEntries);
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        T entry{};
        const ReadContext entryContext = context.ListEntry(i, entryProblems);
        if (ReadValue(value[i], entry, entryContext)) entries.push_back(std::move(entry));
    }
    if (value.size() > count)
        entryProblems.push_back(context.path + " has " + std::to_string(value.size()) +
                                " entries; kept the first " + std::to_string(count));
    context.Summarise(entryProblems);
    out = std::move(entries);
    return true;
}

inline bool ReadValue(const nlohmann::json& value, std::set<int>& out, const ReadContext& context) {
    std::vector<int> entries;
    if (!ReadValue(value, entries, context)) return false;
    out = std::set<int>(entries.begin(), entries.end());
    return true;
}

template <class Key>
bool ReadValue(const nlohmann::json& value, std::map<Key, int>& out, const ReadContext& context) {
    if (!value.is_object()) return context.Reject("should be an object, found " + Describe(value));
    ReadProblems entryProblems;
    std::map<Key, int> entries;
    for (const auto& [keyText, entryValue] : value.items()) {
        if (entries.size() == RecordLimits::maxEntries) {
            entryProblems.push_back(context.path + " has more than " +
                                    std::to_string(RecordLimits::maxEntries) + " entries; kept the first");
            break;
        }
        const ReadContext entryContext = context.MapEntry(keyText, entryProblems);
        Key key{};
        int count = 0;
        if (ReadKey(keyText, key, entryContext) && ReadValue(entryValue, count, entryContext))
            entries[key] = count;
    }
    context.Summarise(entryProblems);
    out = std::move(entries);
    return true;
}

// Writing: plain values as themselves, lists as arrays, none as null, maps as objects.
template <Reflected T>
nlohmann::json ToJson(const T& record);
inline nlohmann::json ToJson(bool value) { return value; }
inline nlohmann::json ToJson(int value) { return value; }
inline nlohmann::json ToJson(const std::string& value) { return value; }

template <class T>
nlohmann::json ToJson(const std::optional<T>& value) {
    return value ? ToJson(*value) : nlohmann::json(nullptr);
}

template <class T>
nlohmann::json ToJson(const std::vector<T>& values) {
    nlohmann::json array = nlohmann::json::array();
    for (const T& value : values) array.push_back(ToJson(value));
    return array;
}

inline nlohmann::json ToJson(const std::set<int>& values) {
    return nlohmann::json(std::vector<int>(values.begin(), values.end()));
}

inline std::string KeyText(const std::string& key) { return key; }
inline std::string KeyText(int key) { return std::to_string(key); }

template <class Key>
nlohmann::json ToJson(const std::map<Key, int>& values) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values) object[KeyText(key)] = value;
    return object;
}

} // namespace detail

class JsonRecordReader {
public:
    JsonRecordReader(const nlohmann::json& recordObject, std::string recordPath, ReadProblems& problemsFound)
        : object(recordObject), path(std::move(recordPath)), problems(problemsFound) {}

    template <class T>
    void operator()(std::string_view name, T& field, IntRange range = {}) {
        const auto found = object.find(name);
        if (found == object.end()) return;
        T value = field;
        const detail::ReadContext context{path + "." + std::string(name), range, &problems, false};
        if (detail::ReadValue(*found, value, context)) field = std::move(value);
    }

private:
    const nlohmann::json& object;
    std::string path;
    ReadProblems& problems;
};

class JsonRecordWriter {
public:
    template <class T>
    void operator()(std::string_view name, const T& field, IntRange = {}) {
        object[std::string(name)] = detail::ToJson(field);
    }
    nlohmann::json TakeObject() { return std::move(object); }

private:
    nlohmann::json object = nlohmann::json::object();
};

namespace detail {

template <Reflected T>
bool ReadValue(const nlohmann::json& value, T& out, const ReadContext& context) {
    if (!value.is_object()) return context.Reject("should be an object, found " + Describe(value));
    JsonRecordReader reader(value, context.path, *context.problems);
    out.Reflect(reader);
    return true;
}

template <Reflected T>
nlohmann::json ToJson(const T& record) {
    JsonRecordWriter writer;
    // Reflect is one declaration for reading and writing, hence not const; the writer
    // only reads the fields it is handed.
    const_cast<T&>(record).Reflect(writer);
    return writer.TakeObject();
}

} // namespace detail

// Reads `out` (a record, list, set, map or plain value) from `value`; every mend is
// appended to `problems`, starting with its path below `path`.
template <class T>
void ReadStored(const nlohmann::json& value, T& out, const std::string& path, ReadProblems& problems) {
    T read = out;
    if (detail::ReadValue(value, read, detail::ReadContext{path, {}, &problems, false})) out = std::move(read);
}

template <class T>
nlohmann::json WriteStored(const T& value) {
    return detail::ToJson(value);
}

} // namespace Engine
