#include "platform/save/JsonFile.h"

#include "platform/log/Log.h"

#include <fstream>
#include <system_error>

namespace Engine {
namespace {

// Counts bracket depth outside strings; cheap enough to run before the parser.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::size_t maxBytes,
                                         std::string& whyNot) {
    std::error_code error;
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
    if (size > maxBytes) {
        whyNot = std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                 " a data file may hold";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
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
    if (NestsDeeperThan(text, MaxJsonNesting)) {
        whyNot = "nested more than " + std::to_string(MaxJsonNesting) + " levels deep";
        return std::nullopt;
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        whyNot = std::string("not valid JSON: ") + e.what();
        return std::nullopt;
    }
    if (!document.is_object()) {
        whyNot = std::string("a JSON ") + document.type_name() + " where an object belongs";
        return std::nullopt;
    }
    return document;
}

JsonObjectFile ReadJsonObjectFile(const std::filesystem::path& file, std::size_t maxBytes) {
    JsonObjectFile result;
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !std::filesystem::is_symlink(file, error))
        return result;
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
    return document.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
}

std::string DumpJsonCompact(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Shortened(const std::string& text) {
    constexpr std::size_t shown = 40;
    return text.size() <= shown ? text : text.substr(0, shown) + "...";
}

bool EnsureFolder(const std::filesystem::path& folder) {
    if (folder.empty()) return true;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("could not create the folder " + folder.string() + ": " + error.message());
        return false;
    }
    return true;
}

} // namespace Engine
