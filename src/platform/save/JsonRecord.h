#pragma once

#include "platform/reflect/JsonAccess.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
constexpr IntRange AtLeast(int min) {
    return {min, std::numeric_limits<int>::max()};
}
constexpr IntRange Between(int min, int max) {
    return {min, max};
}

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
    if (JsonAccess::IsNull(value)) {
        out.reset();
        return true;
    }
    T entry{};
    if (ReadValue(value, entry, context))
        out = std::move(entry);
    else
        out.reset();
    return true;
}

template <class T>
bool ReadValue(const nlohmann::json& value, std::vector<T>& out, const ReadContext& context) {
    if (!JsonAccess::IsArray(value))
        return context.Reject("should be a list, found " + Describe(value));
    ReadProblems entryProblems;
    std::vector<T> entries;
    const std::size_t size = JsonAccess::ArraySize(value);
    const std::size_t count = std::min(size, RecordLimits::maxEntries);
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        T entry{};
        const ReadContext entryContext = context.ListEntry(i, entryProblems);
        if (ReadValue(JsonAccess::ArrayElement(value, i), entry, entryContext))
            entries.push_back(std::move(entry));
    }
    if (size > count)
        entryProblems.push_back(context.path + " has " + std::to_string(size) +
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
    if (!JsonAccess::IsObject(value))
        return context.Reject("should be an object, found " + Describe(value));
    ReadProblems entryProblems;
    std::map<Key, int> entries;
    JsonAccess::ForEachMember(value, [&](const std::string& keyText, const nlohmann::json& entry) {
        if (entries.size() == RecordLimits::maxEntries) {
            entryProblems.push_back(context.path + " has more than " +
                                    std::to_string(RecordLimits::maxEntries) +
                                    " entries; kept the first");
            return false;
        }
        const ReadContext entryContext = context.MapEntry(keyText, entryProblems);
        Key key{};
        int count = 0;
        if (ReadKey(keyText, key, entryContext) && ReadValue(entry, count, entryContext))
            entries[key] = count;
        return true;
    });
    context.Summarise(entryProblems);
    out = std::move(entries);
    return true;
}

// Writing into `out`, replacing what it held: plain values as themselves, lists as
// arrays, none as null, maps as objects.
template <Reflected T> void WriteValue(nlohmann::json& out, const T& record);
inline void WriteValue(nlohmann::json& out, bool value) {
    JsonAccess::SetBool(out, value);
}
inline void WriteValue(nlohmann::json& out, int value) {
    JsonAccess::SetInt(out, value);
}
inline void WriteValue(nlohmann::json& out, const std::string& value) {
    JsonAccess::SetString(out, value);
}

template <class T> void WriteValue(nlohmann::json& out, const std::optional<T>& value) {
    if (value)
        WriteValue(out, *value);
    else
        JsonAccess::SetNull(out);
}

template <class T> void WriteValue(nlohmann::json& out, const std::vector<T>& values) {
    JsonAccess::SetEmptyArray(out);
    for (const T& value : values)
        WriteValue(JsonAccess::Append(out), value);
}

inline void WriteValue(nlohmann::json& out, const std::set<int>& values) {
    JsonAccess::SetEmptyArray(out);
    for (int value : values)
        JsonAccess::SetInt(JsonAccess::Append(out), value);
}

inline std::string KeyText(const std::string& key) {
    return key;
}
inline std::string KeyText(int key) {
    return std::to_string(key);
}

template <class Key> void WriteValue(nlohmann::json& out, const std::map<Key, int>& values) {
    JsonAccess::SetEmptyObject(out);
    for (const auto& [key, value] : values)
        JsonAccess::SetInt(JsonAccess::Member(out, KeyText(key)), value);
}

} // namespace detail

class JsonRecordReader {
public:
    JsonRecordReader(const nlohmann::json& recordObject, std::string recordPath,
                     ReadProblems& problemsFound)
        : object(recordObject), path(std::move(recordPath)), problems(problemsFound) {}

    template <class T> void operator()(std::string_view name, T& field, IntRange range = {}) {
        const nlohmann::json* found = JsonAccess::FindMember(object, name);
        if (!found) return;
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
    // Makes `target` an empty object, then adds a member for every field it is handed.
    explicit JsonRecordWriter(nlohmann::json& target) : object(target) {
        JsonAccess::SetEmptyObject(object);
    }

    template <class T> void operator()(std::string_view name, const T& field, IntRange = {}) {
        detail::WriteValue(JsonAccess::Member(object, std::string(name)), field);
    }

private:
    nlohmann::json& object;
};

namespace detail {

template <Reflected T>
bool ReadValue(const nlohmann::json& value, T& out, const ReadContext& context) {
    if (!JsonAccess::IsObject(value))
        return context.Reject("should be an object, found " + Describe(value));
    JsonRecordReader reader(value, context.path, *context.problems);
    out.Reflect(reader);
    return true;
}

template <Reflected T> void WriteValue(nlohmann::json& out, const T& record) {
    JsonRecordWriter writer(out);
    // Reflect is one declaration for reading and writing, hence not const; the writer
    // only reads the fields it is handed.
    const_cast<T&>(record).Reflect(writer);
}

} // namespace detail

// Reads `out` (a record, list, set, map or plain value) from `value`; every mend is
// appended to `problems`, starting with its path below `path`.
template <class T>
void ReadStored(const nlohmann::json& value, T& out, const std::string& path,
                ReadProblems& problems) {
    T read = out;
    if (detail::ReadValue(value, read, detail::ReadContext{path, {}, &problems, false}))
        out = std::move(read);
}

// Writes `value` (a record, list, set, map or plain value) into `out`, replacing what it held.
template <class T> void WriteStored(const T& value, nlohmann::json& out) {
    detail::WriteValue(out, value);
}

} // namespace Engine
