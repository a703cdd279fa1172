/*
 * Reads small JSON files in stages and turns each refusal into a reason text. ReadJsonObjectFile
 * checks that the file exists, loads it through ReadSmallFile and hands the text to
 * ParseJsonObject; the first stage to fail supplies the reason. The other helpers write JSON as
 * text, shorten strings for messages and create folders.
 */
#include "platform/save/JsonFile.h"

#include "platform/log/Log.h"
#include "platform/save/JsonText.h"

#include <fstream>
#include <string>
#include <system_error>

namespace Engine {

std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::size_t maxBytes,
                                         std::string& whyNot) {
    std::error_code error;
    // The overload with an error code returns false on failure, so a path that cannot be examined
    // is also reported as missing.
    if (!std::filesystem::exists(file, error)) {
        whyNot = "missing";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(file, error)) {
        whyNot = "not a regular file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        whyNot = "size unknown: " + error.message();
        return std::nullopt;
    }
    // Checked before the buffer is allocated, so the limit also bounds memory. A file of exactly
    // `maxBytes` passes.
    if (size > maxBytes) {
        whyNot = std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                 " a data file may hold";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // A file that shrank since it was measured fails here. An empty one succeeds with an empty
    // text, which ParseJsonObject then refuses.
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        whyNot = "could not be read";
        return std::nullopt;
    }
    return text;
}

std::optional<nlohmann::json> ParseJsonObject(std::string_view text, std::string& whyNot) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        whyNot = "empty";
        return std::nullopt;
    }
    std::optional<nlohmann::json> document = ReadJsonText(text, MaxJsonNesting, whyNot);
    // For example, `[1]` is refused as "a JSON array where an object belongs".
    if (document && !document->is_object()) {
        whyNot = std::string("a JSON ") + document->type_name() + " where an object belongs";
        return std::nullopt;
    }
    return document;
}

JsonObjectFile ReadJsonObjectFile(const std::filesystem::path& file, std::size_t maxBytes) {
    JsonObjectFile result;
    std::error_code error;
    // `exists` follows links, so a dangling link needs the second test: it counts as unreadable,
    // not as absent.
    if (!std::filesystem::exists(file, error) && !std::filesystem::is_symlink(file, error))
        return result;
    // Set ahead of the stages so that the early returns below carry it.
    result.status = JsonObjectFile::Status::Unreadable;
    const std::optional<std::string> text = ReadSmallFile(file, maxBytes, result.whyNot);
    if (!text) return result;
    std::optional<nlohmann::json> parsed = ParseJsonObject(*text, result.whyNot);
    if (!parsed) return result;
    result.status = JsonObjectFile::Status::Read;
    result.document = std::move(*parsed);
    return result;
}

std::string DumpJson(const nlohmann::json& document) {
    // One tab per nesting level; the -1 in the compact version puts everything on one line.
    return document.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
}

std::string DumpJsonCompact(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Shortened(const std::string& text) {
    constexpr std::size_t shown = 40;
    // A text of 40 bytes passes unchanged; one of 41 becomes 43, dots included.
    return text.size() <= shown ? text : text.substr(0, shown) + "...";
}

bool EnsureFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, and there is nothing to create for it.
    if (folder.empty()) return true;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists is not an error.
    if (error) {
        Log::Error("could not create the folder " + folder.string() + ": " + error.message());
        return false;
    }
    return true;
}

} // namespace Engine
