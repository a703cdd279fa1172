/*
 * Keeps the remote values as one JSON object and answers typed reads from it. A getter asks
 * `Usable` for the value under its key, which checks the kind before anything is converted, and
 * gives the caller's fallback when nothing usable comes back. The set of warned keys is shared by
 * the kind and range checks, so a value read every frame is reported once until it is replaced or
 * cleared.
 */
#include "platform/sdk/RemoteVariables.h"

#include "platform/log/Log.h"
#include "platform/save/JsonFile.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

constexpr std::size_t MaxConfigBytes = 1024 * 1024;

bool IsBool(const nlohmann::json& value) {
    return value.is_boolean();
}
bool IsString(const nlohmann::json& value) {
    return value.is_string();
}
bool IsNumber(const nlohmann::json& value) {
    return value.is_number();
}

// Unsigned values are tested first, because one above the range of long long would wrap when read
// as signed: 18446744073709551615 would turn into -1 and pass. A number written as 3.0 is a float
// to the parser and is refused.
bool IsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<unsigned long long>() <= std::numeric_limits<int>::max();
    if (!value.is_number_integer()) return false;
    const long long wide = value.get<long long>();
    return wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max();
}

} // namespace

RemoteVariables::RemoteVariables()
    : overrides(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

// Defined here, where nlohmann::json is a complete type, as the unique_ptr needs to delete it.
RemoteVariables::~RemoteVariables() = default;

void RemoteVariables::LoadFile(const std::filesystem::path& file) {
    ClearOverrides();
    JsonObjectFile read = ReadJsonObjectFile(file, MaxConfigBytes);
    if (read.status == JsonObjectFile::Status::Unreadable)
        Log::Error(file.filename().string() + " is unreadable (" + read.whyNot +
                   "); using the built-in defaults");
    // In the other cases the empty object left by ClearOverrides stays, so every read gives its
    // default.
    if (read.status == JsonObjectFile::Status::Read) *overrides = std::move(read.document);
}

void RemoteVariables::SetOverride(const std::string& key, nlohmann::json value) {
    (*overrides)[key] = std::move(value);
    // A new value gets a new chance to be reported if it is wrong too.
    warnedKeys.erase(key);
}

void RemoteVariables::ClearOverrides() {
    *overrides = nlohmann::json::object();
    warnedKeys.clear();
}

// The pointer leads into `overrides` and holds only until they next change, so the getters copy
// the value out at once.
const nlohmann::json* RemoteVariables::Usable(std::string_view key,
                                              bool (*fits)(const nlohmann::json&),
                                              const char* kind) const {
    const auto found = overrides->find(key);
    if (found == overrides->end()) return nullptr;
    if (fits(*found)) return &*found;
    if (warnedKeys.emplace(key).second)
        Log::Warning("remote variable " + std::string(key) + " should be " + kind + " but is " +
                     Shortened(DumpJsonCompact(*found)) + "; using the default");
    return nullptr;
}

bool RemoteVariables::GetBool(std::string_view key, bool fallback) const {
    const nlohmann::json* value = Usable(key, IsBool, "true or false");
    return value ? value->get<bool>() : fallback;
}

int RemoteVariables::GetInt(std::string_view key, int fallback) const {
    const nlohmann::json* value = Usable(key, IsInt, "a whole number");
    return value ? value->get<int>() : fallback;
}

// With 1..10 an override of 50 is refused for the fallback. A value of the wrong kind has already
// put its key in `warnedKeys`, so it is not reported a second time here.
int RemoteVariables::GetInt(std::string_view key, int fallback, int lowest, int highest) const {
    const int value = GetInt(key, fallback);
    if (value >= lowest && value <= highest) return value;
    if (warnedKeys.emplace(key).second)
        Log::Warning("remote variable " + std::string(key) + " is " + std::to_string(value) +
                     ", outside " + std::to_string(lowest) + ".." + std::to_string(highest) +
                     "; using the default");
    return fallback;
}

float RemoteVariables::GetFloat(std::string_view key, float fallback) const {
    const nlohmann::json* value = Usable(key, IsNumber, "a number");
    return value ? value->get<float>() : fallback;
}

std::string RemoteVariables::GetString(std::string_view key, std::string fallback) const {
    const nlohmann::json* value = Usable(key, IsString, "a text");
    return value ? value->get<std::string>() : std::move(fallback);
}

} // namespace Engine
