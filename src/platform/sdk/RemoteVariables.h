#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>

namespace Engine {

// The publisher's remote configuration: values by key, each read with the caller's typed
// default. Here the remote side is an optional "remote_config.json" (one flat object of
// keys) in the data folder; with no file every read gives its default.
class RemoteVariables {
public:
    static constexpr const char* FileName = "remote_config.json";

    RemoteVariables();
    ~RemoteVariables();

    // Replaces the overrides with those of the file; a missing file means none, a damaged
    // one is logged and ignored.
    void LoadFile(const std::filesystem::path& file);

    // A value that arrives later, as the publisher's servers would send it.
    void SetOverride(const std::string& key, nlohmann::json value);
    void ClearOverrides();

    bool GetBool(std::string_view key, bool fallback) const;
    int GetInt(std::string_view key, int fallback) const;
    // A whole number the game can only use within lowest..highest: a value outside is
    // refused for the default, with one warning per key.
    int GetInt(std::string_view key, int fallback, int lowest, int highest) const;
    float GetFloat(std::string_view key, float fallback) const;
    std::string GetString(std::string_view key, std::string fallback) const;

private:
    // The override for `key` when it has the asked kind; otherwise none, with a warning
    // the first time a key disappoints (values are read every frame).
    const nlohmann::json* Usable(std::string_view key, bool (*fits)(const nlohmann::json&),
                                 const char* kind) const;

    // Held apart so that this header needs only json_fwd.hpp.
    std::unique_ptr<nlohmann::json> overrides;
    mutable std::set<std::string, std::less<>> warnedKeys;
};

} // namespace Engine
