#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Reading the small JSON files of the data folder (save, store, remote configuration)
// defensively: they may be damaged, hand-edited or hostile, so every step says why it
// refused instead of throwing.

// The whole file, or nothing with the reason in `whyNot` (missing, too large, unreadable).
std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::size_t maxBytes,
                                         std::string& whyNot);

// A JSON object, or nothing with the reason. Deep nesting is refused while reading: the
// document is written back later, and writing recurses once per level.
std::optional<nlohmann::json> ParseJsonObject(std::string_view text, std::string& whyNot);

// A data file read as a JSON object: absent, unreadable (with the reason), or read.
struct JsonObjectFile {
    enum class Status { Missing, Unreadable, Read };
    Status status = Status::Missing;
    nlohmann::json document;
    std::string whyNot;
};
JsonObjectFile ReadJsonObjectFile(const std::filesystem::path& file, std::size_t maxBytes);

// The most levels of arrays and objects a data file may nest.
inline constexpr int MaxJsonNesting = 64;

// Text for a document we wrote ourselves; invalid UTF-8 in a string is replaced rather than
// failing the whole write. Compact text is for log lines.
std::string DumpJson(const nlohmann::json& document);
std::string DumpJsonCompact(const nlohmann::json& value);

// Keys and texts from a file are quoted in messages; a hostile one must not make a huge
// log line.
std::string Shortened(const std::string& text);

// Creates the folder and its parents when missing; false (and logged) when that fails.
bool EnsureFolder(const std::filesystem::path& folder);

} // namespace Engine
